/*
 * Holds the locale files to each other and to the program. English is the reference: every
 * language must have its ids and placeholders, and every id quoted in the sources or content must
 * have a text. Each language is one run of the Language tests, while the scan of the sources is
 * made once and shared. Ids that are built from map names, which the scan cannot see, are checked
 * against English on their own, as are the names of the opponents.
 */
#include "tests/content/ContentFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using Texts = std::map<std::string, std::string>;

std::string FileOf(const std::string& a_code) {
    return "locales/Locale_" + a_code + ".json";
}

// Of two rows with one id, emplace keeps the first and drops the other silently, so duplicates
// have to be sought in the rows themselves.
Texts TextsOf(const std::string& a_code) {
    const boost::json::value locale = LoadContentJson(FileOf(a_code));
    Texts texts;
    for (const boost::json::value& row : locale.at("data").as_array())
        texts.emplace(row.at("sid").as_string(), row.at("localeString").as_string());
    return texts;
}

/// Stray braces count too, as they would break the formatting.
std::multiset<std::string> PlaceholdersOf(const std::string& a_text) {
    // "{0} of {1}" gives "{0}" and "{1}", while an unclosed "{0" gives a lone "{". The multiset
    // ignores order, so a translation may move placeholders about, but it still counts repeats.
    static const std::regex placeholder(R"(\{[^{}]*\}|[{}])");
    return {std::sregex_token_iterator(a_text.begin(), a_text.end(), placeholder), {}};
}

/// Every id that the program's sources and its content files name, each with the first file that names it. An id put
/// together at run time is not among them: NameEveryMap covers those of the maps.
const std::map<std::string, std::string>& IdsInUse() {
    // The lambda runs on the first call only, so the folders are read once for all languages.
    static const std::map<std::string, std::string> ids = [] {
        // Matches only an id that fills the whole of a double-quoted string, the form that C++ and
        // JSON share.
        static const std::regex id("\"(SID_[A-Za-z0-9_]+)\"");
        const std::filesystem::path root = TAMBERQUILL_SOURCE_DIR;
        std::map<std::string, std::string> found;
        for (const char* folder : {"app", "game", "sdk", "toolkit", "platform", "content"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
                const std::filesystem::path& path = entry.path();
                const std::string extension = path.extension().string();
                // The locale files name every id they define. Reading them would make each of
                // those ids look as if the program asked for it.
                if (path.parent_path().filename() == "locales" ||
                    (extension != ".cpp" && extension != ".h" && extension != ".json"))
                    continue;
                std::ostringstream text;
                text << std::ifstream(path).rdbuf();
                const std::string source = text.str();
                // Emplace keeps the file that named an id first, so later uses do not replace it
                // in the message.
                for (auto match = std::sregex_iterator(source.begin(), source.end(), id);
                     match != std::sregex_iterator(); ++match)
                    found.emplace((*match)[1], std::filesystem::relative(path, root).string());
            }
        }
        return found;
    }();
    return ids;
}

class Language : public testing::TestWithParam<std::string> {
protected:
    // As a member it lives as long as the test, so each failure in a test's body names the locale
    // file.
    const testing::ScopedTrace file{__FILE__, __LINE__, FileOf(GetParam())};
    const Texts texts = TextsOf(GetParam());
    const Texts english = TextsOf("EN");
};

TEST_P(Language, NamesItselfAndHoldsOneTextForEachId) {
    // Reads the rows again instead of using the loaded texts, where a second row with the same id
    // has already vanished.
    const boost::json::value locale = LoadContentJson(FileOf(GetParam()));
    EXPECT_EQ(std::string(locale.at("langCode").as_string()), GetParam());

    std::set<std::string> seen;
    for (const boost::json::value& row : locale.at("data").as_array()) {
        const std::string id(row.at("sid").as_string());
        EXPECT_THAT(id, testing::MatchesRegex("SID_[A-Za-z0-9_]+"));
        EXPECT_TRUE(seen.insert(id).second) << id << " has two rows";
        EXPECT_FALSE(row.at("localeString").as_string().empty()) << id << " is empty";
    }
}

TEST_P(Language, HasTheIdsAndPlaceholdersOfEnglish) {
    for (const auto& [id, text] : english) {
        if (texts.contains(id))
            EXPECT_EQ(PlaceholdersOf(texts.at(id)), PlaceholdersOf(text)) << id;
        else
            ADD_FAILURE() << id << " is missing";
    }
    // The loop above finds ids that the language lacks; this one finds those left over after
    // English dropped them.
    for (const auto& [id, text] : texts)
        EXPECT_TRUE(english.contains(id)) << id << " is not in English";
}

TEST_P(Language, HasEveryIdThatTheProgramAsksFor) {
    // Had the scan found nothing, the loop below would have nothing to check and the test would
    // pass, so a plausible number of ids is asserted first.
    ASSERT_GT(IdsInUse().size(), 50u) << "The sources were not found";
    for (const auto& [id, file] : IdsInUse())
        EXPECT_TRUE(texts.contains(id)) << file << " asks for " << id;
}

TEST_P(Language, IsNotACopyOfEnglish) {
    if (GetParam() == "EN")
        return;

    // A word or two may be alike ("Asia", "OK"), but no sentence is, nor is much of the file.
    const std::regex threeWords("[A-Za-z]+ [A-Za-z]+ [A-Za-z]+");
    std::vector<std::string> alike;
    for (const auto& [id, text] : texts) {
        // Any equal text goes on the list, but only one with three Latin words in a row fails at
        // once: "Tap to play" would, "OK" would not.
        if (english.contains(id) && english.at(id) == text) {
            alike.push_back(id);
            EXPECT_FALSE(std::regex_search(text, threeWords)) << id << " is still in English";
        }
    }
    // With 200 texts the limit is 40, so at most 39 may equal the English ones.
    EXPECT_LT(alike.size(), texts.size() / 5) << testing::PrintToString(alike);
}

TEST_P(Language, HasFourTimeUnits) {
    // Asks for exactly three commas with something between them: "d,h,m,s" passes, "d,h,m" and
    // "d,,m,s" do not.
    EXPECT_THAT(texts.at("SID_TIME_FORMAT"), testing::MatchesRegex("[^,]+,[^,]+,[^,]+,[^,]+"));
}

INSTANTIATE_TEST_SUITE_P(Texts, Language,
                         testing::Values("EN", "RU", "TR", "ES", "PT", "ID", "FR", "JA", "IT", "DE", "HI", "ZH", "KO"),
                         [](const auto& a_info) { return a_info.param; });

TEST(Texts, NameEveryMap) {
    // English alone is enough here, because HasTheIdsAndPlaceholdersOfEnglish carries each of its
    // ids over to the other languages.
    const Texts english = TextsOf("EN");
    const auto expectText = [&](const std::string& a_id) {
        EXPECT_TRUE(english.contains(a_id)) << FileOf("EN") << " lacks " << a_id;
    };
    for (const std::string mode : kContinents)
        expectText("SID_" + mode);
    // An event map needs two texts: EVENT_MARS asks for SID_EVENT_MARS and SID_EVENT_MARS_T.
    for (const std::string mode : kEventMaps) {
        expectText("SID_" + mode);
        expectText("SID_" + mode + "_T");
    }
}

TEST(Opponents, HaveDistinctNamesThatFitARow) {
    SCOPED_TRACE("opponents.json");
    const boost::json::value opponents = LoadContentJson("opponents.json");

    std::set<std::string> seen;
    for (const boost::json::value& entry : opponents.at("names").as_array()) {
        const std::string name(entry.as_string());
        EXPECT_THAT(name, testing::MatchesRegex("[-A-Za-z0-9_.@%]{2,22}"));
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
    }
    // The exact number of different names, so adding or removing one in opponents.json means
    // changing this figure too.
    EXPECT_EQ(seen.size(), 469u);
}

}  // namespace
