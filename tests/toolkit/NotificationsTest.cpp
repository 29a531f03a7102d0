/*
 * Tests reminders from scheduling to storage: the manager hands notifications to a scripted
 * service when the application loses focus and withdraws the scheduled ones when focus returns.
 * The fixture sets the clock's offset and starts the driver before it creates the manager, and
 * most reminder tests read the outcome through Schedule(). The remaining tests cover the escape
 * sequences that texts may contain and the file that holds pending notifications.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/SceneObject.h"
#include "tests/support/Driver.h"
#include "tests/support/ScriptedVendors.h"
#include "toolkit/core/Unescape.h"
#include "toolkit/ui/DefaultSerializer.h"
#include "toolkit/ui/GameNotificationsManager.h"

using namespace Orlix;
using namespace std::chrono_literals;
using namespace testing;

namespace {

class Reminders : public Test {
protected:
    Reminders() {
        // The driver's clock begins at noon UTC on 10 March 2026, so this offset makes it 09:00
        // local time.
        driver.clock->SetUtcOffset(-3h);
        driver.Start();
        manager = SceneObject::Create("Game").Add<GameNotificationsManager>();
    }

    std::vector<std::string> Schedule() const {
        std::vector<std::string> lines;
        for (const auto& [id, entry] : service.scheduled) {
            lines.push_back(fmt::format("{} {} {} {} badge {}", id, entry.deliveryTime.Format("MM/dd HH:mm"),
                                        entry.notification.title, entry.notification.text, entry.notification.badge));
        }
        return lines;
    }

    Driver driver;
    ScriptedVendors vendors{driver.services};
    ScriptedNotifications& service = *vendors.notifications;
    ::Ref<GameNotificationsManager> manager;
    // Pairs of title and text for five reminders. The raw strings hold a backslash and a letter,
    // not a line break.
    std::vector<std::string> texts{"T1", R"(a\nb)", "T2", R"(a\nb\q)", "T3", "B3", "T7", "B7", "T8", "B8"};
};

TEST_F(Reminders, AreSetForTheUsualHourOnLeavingAndCancelledOnReturn) {
    service.bPermitted = false;
    manager->Initialize("tamberquill", texts);
    driver.Step(2);  // The visit, at 09:00 local time.
    // From 09:00 this leads to 23:30. The eight-hour reminder, number 5, therefore falls at 07:30
    // the next day, while the others keep the hour of the visit.
    driver.clock->Advance(14.5 * 3600);
    driver.LoseFocus();

    // The first text has its escape resolved. The second also holds an unknown one, so all of it
    // stays as written, the valid part included.
    EXPECT_THAT(Schedule(), ElementsAre("1 03/11 09:00 T1 a\nb badge 2", R"(2 03/12 09:00 T2 a\nb\q badge 2)",
                                        "3 03/13 09:00 T3 B3 badge 2", "4 03/17 09:00 T7 B7 badge 2",
                                        "5 03/11 07:30 T8 B8 badge 2"));

    service.badge = 2;
    // A reminder already on display must survive the return, which clears only the schedule and
    // the badge.
    service.displayed = {5};
    driver.GainFocus();
    EXPECT_THAT(Schedule(), IsEmpty());
    EXPECT_EQ(service.badge, 0);
    EXPECT_THAT(service.displayed, ElementsAre(5));
}

TEST_F(Reminders, DefaultToElevenAndLeaveOutAnUntranslatedEightHourOne) {
    service.secondsToPermit = 60;  // So no visit has been counted yet.
    manager->Initialize("");
    driver.LoseFocus();

    EXPECT_THAT(Schedule(), ElementsAre("1 03/11 11:00 SID_NOTIF_DAY1_T SID_NOTIF_DAY1_D badge 2", _, _,
                                        "4 03/17 11:00 SID_NOTIF_DAY7_T SID_NOTIF_DAY7_D badge 2"));
    EXPECT_THAT(service.channel.value(),
                FieldsAre("com.example.tamberquill", "OrlixNotifications", "Game notifications"));
}

TEST_F(Reminders, NeedOneInitialisation) {
    manager->CreateNotification(9, "Early", "", DateTime::Now().AddDays(1));
    driver.LoseFocus();
    EXPECT_THAT(Schedule(), IsEmpty());
    driver.GainFocus();

    // Eight entries make four pairs, which leaves the eight-hour reminder without a text and the
    // schedule at four.
    texts.resize(8);
    manager->Initialize("first", texts);
    manager->Initialize("second");
    driver.LoseFocus();
    EXPECT_THAT(Schedule(), AllOf(SizeIs(4), Contains(HasSubstr("T7"))));
    EXPECT_THAT(driver.log.Errors(),
                ElementsAre("Must call Initialize() first.", "NotificationsManager already initialized."));
}

TEST_F(Reminders, AQueuedOneIsScheduledAtEveryLeavingUntilItsTimeHasPassed) {
    manager->Initialize("tamberquill", texts);
    manager->CreateNotification(9, "Soon", "", DateTime::Now().AddHours(1));

    // Absences of 40 minutes put the leavings at 0, 40 and 80 minutes. The notification is due at
    // 60, so only the third leaving skips it.
    for (const bool bExpected : {true, true, false}) {
        driver.LoseFocus();
        EXPECT_EQ(service.scheduled.contains(9), bExpected);
        driver.clock->Advance(40 * 60);
        driver.GainFocus();
    }
}

TEST(EscapeSequences, AreResolvedOrRefused) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"(a\tb\\n\.\é)", "a\tb\\n.é"}, {R"(\x41\101\cJ\e)", "AA\n\x1b"}, {"\\u00e9\\u2605\\ud83c\\udf19", "é★🌙"},
        {R"(end\)", std::nullopt},       {R"(\q)", std::nullopt},          {R"(\x4)", std::nullopt},
        {"\\u12g4", std::nullopt},       {"\\ud83c!", std::nullopt},       {R"(\8)", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Unescape(text), expected) << text;
}

TEST(PendingNotificationsFile, ReadsBackAndRefusesEveryTruncation) {
    const RecordedLog log;
    const TempFolder folder;
    const DefaultSerializer serializer(folder / "pending");
    EXPECT_FALSE(serializer.Deserialize());

    const auto full = std::make_shared<GameNotification>(Notification{7, "Title", "Body", "Data", 2});
    // The second entry has no id, and the file must bring that back as absent, not as some number.
    serializer.Serialize({{full, DateTime(2026, 3, 11, 9)}, {std::make_shared<GameNotification>(), DateTime()}});
    const auto read = serializer.Deserialize().value();
    ASSERT_THAT(read, SizeIs(2));
    EXPECT_THAT(read[0].Notification->InternalNotification, FieldsAre(7, "Title", "Body", "Data", 2, _));
    EXPECT_EQ(read[0].DeliveryTime, DateTime(2026, 3, 11, 9));
    EXPECT_EQ(read[1].Notification->Id(), std::nullopt);

    const std::string bytes = ReadFile(folder / "pending").value();
    // The loop runs from the empty file to one byte short of the whole. A cut anywhere must give
    // no result at all, never a shorter list.
    for (size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_TRUE(WriteFile(folder / "pending", bytes.substr(0, length)));
        EXPECT_FALSE(serializer.Deserialize()) << length;
    }
}

}  // namespace
