/*
 * Finds and parses files of the build's content folder for the content tests. A file that cannot
 * be opened and one that does not parse both end in a std::runtime_error whose text starts with
 * the relative path.
 */
#include "tests/content/ContentFiles.h"

#include <boost/json/parse.hpp>

#include <fstream>
#include <stdexcept>

std::filesystem::path ContentPath(const std::filesystem::path& a_relative) {
    return TAMBERQUILL_CONTENT_DIR / a_relative;
}

boost::json::value LoadContentJson(const std::filesystem::path& a_relative) {
    std::ifstream file(ContentPath(a_relative));
    if (!file)
        throw std::runtime_error(a_relative.string() + " is missing");

    boost::json::error_code error;
    boost::json::value json = boost::json::parse(file, error);
    if (error)
        throw std::runtime_error(a_relative.string() + ": " + error.message());
    return json;
}
