#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Describe.h"
#include "platform/OrderedMap.h"

namespace Orlix {

/// Numbers and texts by id. An id that is not stored reads as 0 or as an empty text, and an empty id is never stored.
/// The setters give what is stored afterwards.
struct StatsData {
    OrderedMap<std::string, float> fData;
    OrderedMap<std::string, std::string> sData;

    /// The record of a new player, which notes when it was made.
    static StatsData New();

    float GetFloat(const std::string& a_id) const;
    std::string GetString(const std::string& a_id) const;
    float SetFloatStat(const std::string& a_id, float a_value);
    std::string SetStringStat(const std::string& a_id, std::string a_value);
    float DeltaStat(const std::string& a_id, float a_delta) { return SetFloatStat(a_id, GetFloat(a_id) + a_delta); }

    JSON_RECORD(StatsData, fData, sData)
};

/// Loads, edits and saves the player's statistics. Before BeginPlay it stores nothing and reads as empty.
class Stats : public Component {
public:
    std::optional<StatsData> data;

    void BeginPlay(std::string a_saveKey);
    /// Takes the record, or a new one, and saves under a default key.
    void BeginPlay(std::optional<StatsData> a_data);
    /// The saved record, or a new one.
    static StatsData Load(const std::string& a_key);
    void Save() const;

    /// Integers are kept as floats, so they are exact up to 2^24.
    int Set_INT(const std::string& a_id, int a_value);
    float Set_FLOAT(const std::string& a_id, float a_value);
    std::string Set_STRING(const std::string& a_id, std::string a_value);
    /// Date-times are kept as ISO 8601 texts.
    DateTime Set_DT(const std::string& a_id, DateTime a_value);

    int Get_INT(const std::string& a_id) const;
    float Get_FLOAT(const std::string& a_id) const;
    std::string Get_STR(const std::string& a_id) const;
    DateTime Get_DT(const std::string& a_id) const;

private:
    std::string m_saveKey;
};

}  // namespace Orlix
