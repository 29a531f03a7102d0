/*
 * Reads and writes a player's statistics, held in one map for numbers and one for texts. Integers
 * and date-times are converted on the way in and out. Edits stay in memory until Save writes the
 * whole record under the key that BeginPlay chose.
 */
#include "toolkit/progression/Stats.h"

#include "toolkit/core/Persistence.h"
#include "toolkit/core/Saturating.h"

namespace Orlix {

StatsData StatsData::New() {
    return {{{"Placeholder", 123.f}}, {{"DateTime_Created", DateTime::UtcNow().ToIso()}}};
}

float StatsData::GetFloat(const std::string& a_id) const {
    return fData.contains(a_id) ? fData.at(a_id) : 0;
}

std::string StatsData::GetString(const std::string& a_id) const {
    return sData.contains(a_id) ? sData.at(a_id) : "";
}

float StatsData::SetFloatStat(const std::string& a_id, float a_value) {
    // The assignment belongs to the last branch alone, so an empty id stores nothing.
    return a_id.empty() ? 0 : fData[a_id] = a_value;
}

std::string StatsData::SetStringStat(const std::string& a_id, std::string a_value) {
    return a_id.empty() ? "" : sData[a_id] = std::move(a_value);
}

void Stats::BeginPlay(std::string a_saveKey) {
    m_saveKey = std::move(a_saveKey);
    data = Load(m_saveKey);
}

void Stats::BeginPlay(std::optional<StatsData> a_data) {
    // Nothing is loaded here: without a given record, the player starts from a new one.
    m_saveKey = "DefaultStatsSaveKey";
    data = std::move(a_data).value_or(StatsData::New());
}

StatsData Stats::Load(const std::string& a_key) {
    return Persistence::GetEncrypted(a_key, StatsData::New());
}

void Stats::Save() const {
    if (data)
        Persistence::SaveEncrypted(m_saveKey, *data);
}

int Stats::Set_INT(const std::string& a_id, int a_value) {
    // The result comes back through the float, so setting 16777217 returns 16777216.
    return RoundToInt(Set_FLOAT(a_id, static_cast<float>(a_value)));
}

float Stats::Set_FLOAT(const std::string& a_id, float a_value) {
    return data ? data->SetFloatStat(a_id, a_value) : 0;
}

std::string Stats::Set_STRING(const std::string& a_id, std::string a_value) {
    return data ? data->SetStringStat(a_id, std::move(a_value)) : "";
}

DateTime Stats::Set_DT(const std::string& a_id, DateTime a_value) {
    // Reading back gives the caller the time as the text keeps it, or the default one before
    // BeginPlay.
    Set_STRING(a_id, a_value.ToIso());
    return Get_DT(a_id);
}

int Stats::Get_INT(const std::string& a_id) const {
    return RoundToInt(Get_FLOAT(a_id));
}

float Stats::Get_FLOAT(const std::string& a_id) const {
    return data ? data->GetFloat(a_id) : 0;
}

std::string Stats::Get_STR(const std::string& a_id) const {
    return data ? data->GetString(a_id) : "";
}

DateTime Stats::Get_DT(const std::string& a_id) const {
    // A text that does not parse gives the default date-time.
    return DateTime::ParseIso(Get_STR(a_id)).value_or(DateTime());
}

}  // namespace Orlix
