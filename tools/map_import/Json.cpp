/*
 * Loads whole JSON files and turns their two-number arrays into points; a file that won't open,
 * bad syntax and a missing or non-numeric coordinate all throw.
 */
#include "tools/map_import/Json.h"

#include <boost/json/parse.hpp>
#include <fstream>
#include <stdexcept>

namespace MapImport {

boost::json::value ReadJson(const std::filesystem::path& a_file) {
    std::ifstream stream(a_file);
    if (!stream)
        throw std::runtime_error("cannot read " + a_file.string());
    return boost::json::parse(stream);
}

Point ToPoint(const boost::json::value& a_value) {
    return {a_value.at(0).to_number<double>(), a_value.at(1).to_number<double>()};
}

}  // namespace MapImport
