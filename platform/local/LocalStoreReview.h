#pragma once

#include "platform/StoreReview.h"
#include "platform/local/RecordFile.h"

/// There is no store to show a dialog: the flow completes, and a file records that it was asked for.
class LocalStoreReview final : public StoreReview {
public:
    explicit LocalStoreReview(const std::filesystem::path& a_file) : m_records(a_file) {}

    void RequestFlow(Callback<const Answer&> a_onAnswered) override;
    void Launch(const std::string& a_reviewInfo, Callback<const Answer&> a_onFinished) override;

private:
    RecordFile m_records;
};
