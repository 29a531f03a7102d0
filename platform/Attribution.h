#pragma once

#include <string>
#include <string_view>

#include "platform/OrderedMap.h"
#include "platform/Service.h"

/// Hears where an install came from. The texts are outside input, and may hold anything.
class ConversionDataReceiver {
public:
    /// Meant to be a JSON object with "is_first_launch" (a bool), "media_source", "install_time" and "campaign".
    virtual void onConversionDataSuccess(const std::string& a_conversionData) = 0;
    virtual void onConversionDataFail(const std::string& a_error) = 0;
    virtual void onAppOpenAttribution(const std::string& a_attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& a_error) = 0;

protected:
    ~ConversionDataReceiver() = default;
};

struct AdRevenue {
    std::string monetizationNetwork, mediationNetwork, currency;
    double revenue = 0;

    bool operator==(const AdRevenue&) const = default;
};

/// The service that ties an install to the campaign that brought it, and takes the revenue that followed.
class Attribution : public PlatformService {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    /// The receiver hears of the install on a frame after Start.
    virtual void Init(std::string_view a_devKey, Ref<ConversionDataReceiver> a_receiver) = 0;
    virtual void Start() = 0;

    virtual void LogAdRevenue(const AdRevenue& a_revenue, const Parameters& a_parameters) = 0;
    virtual void SendEvent(std::string_view a_name, const Parameters& a_parameters) = 0;
    /// Writes to the service's own log.
    virtual void WriteLog(std::string_view a_tag, std::string_view a_text) = 0;

    // Options, given before Start. A service that lacks one ignores it.
    virtual void SetOutOfStore(std::string_view /*a_storeName*/) {}
    virtual void SetDebug(bool /*a_bEnabled*/) {}
    virtual void EnableTcfDataCollection(bool /*a_bEnabled*/) {}
};
