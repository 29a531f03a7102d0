#pragma once

// Everything that the game stores, and the means to damage it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Preferences.h"

class Content;

/// One stored thing, with a healthy value.
struct Record {
    enum class EForm { ENCIPHERED, SDK, TEXT, INTEGER, REAL };

    std::string key;
    EForm form;
    std::string text;

    /// The preference that holds it.
    std::string StoredKey() const;
};

/// What a player of the small world has stored at noon on 10 March 2026, in Europe and with Asia entered.
const std::vector<Record>& GameRecords();
/// Those of the toolkit's progression modules, which the game leaves unused.
const std::vector<Record>& ProgressionRecords();

/// Puts records into their envelopes, and takes them out, with no application running.
class Envelopes {
public:
    explicit Envelopes(const Content& a_content);

    /// That text, as the record would be stored.
    PreferenceValue Seal(const Record& a_record, std::string_view a_text) const;
    /// A whole stored state, with the install's identifier.
    PreferenceValues SealAll(const std::vector<Record>& a_records) const;
    /// The text of an enciphered record, or of one of the SDK's, of such a state.
    std::string Open(const PreferenceValues& a_values, std::string_view a_key,
                     Record::EForm a_form = Record::EForm::ENCIPHERED) const;

    const std::string identifierKey;

private:
    std::string m_gameKey, m_sdkKey;
};

/// The ways to swap one value of a JSON text for an absurd one of its kind. There are none for a text that is no JSON.
size_t CountAbsurdVariants(std::string_view a_json);
std::string AbsurdVariant(std::string_view a_json, size_t a_index);
/// With the members where they were and every value of the wrong kind: each number a list, each text an object.
std::string WithWrongKinds(std::string_view a_json);
/// With every number, and every text, swapped at once.
std::string WithAllValues(std::string_view a_json, std::string_view a_number, std::string_view a_text);
