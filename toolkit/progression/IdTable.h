#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace Orlix {

/// The rows of a configuration asset by their `id`.
template <class Row>
class IdTable {
public:
    /// Rows without an id are skipped. Of two with one id the first wins, and the complaint is logged before that id.
    void Build(const std::vector<Row>& a_rows, std::string_view a_complaint) {
        m_rows.clear();
        for (const Row& row : a_rows) {
            if (!row.id.empty() && !m_rows.try_emplace(row.id, row).second)
                Log::Error("{}{}", a_complaint, row.id);
        }
    }

    /// Null when there is no such row.
    const Row* Find(std::string_view a_id) const {
        const auto found = m_rows.find(a_id);
        return found == m_rows.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Row, std::less<>> m_rows;
};

/// The first row of a list with that id, or null; also null for an empty id.
template <class Row>
const Row* FindById(const std::vector<Row>& a_rows, std::string_view a_id) {
    for (const Row& row : a_rows) {
        if (!a_id.empty() && row.id == a_id)
            return &row;
    }
    return nullptr;
}

}  // namespace Orlix
