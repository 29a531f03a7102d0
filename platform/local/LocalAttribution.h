#pragma once

#include "platform/Attribution.h"
#include "platform/local/RecordFile.h"

/// Credits the install to the setting "installCampaign", or to no campaign when that is empty, and keeps its reports
/// in a file.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(const std::filesystem::path& a_file) : m_records(a_file) {}

    void Init(std::string_view a_devKey, Ref<ConversionDataReceiver> a_receiver) override;
    void Start() override;
    void LogAdRevenue(const AdRevenue& a_revenue, const Parameters& a_parameters) override;
    void SendEvent(std::string_view a_name, const Parameters& a_parameters) override;
    void WriteLog(std::string_view a_tag, std::string_view a_text) override;

private:
    void DeliverConversionData() const;

    RecordFile m_records;
    Ref<ConversionDataReceiver> m_receiver;
};
