// SPDX-License-Identifier: GPL-3.0-or-later
// Labelled report lines: label flush left, value and unit flush right in 78 columns.
#pragma once

#include <string>
#include <vector>

namespace mervik {

// label + blanks + value + " " + unit, 78 characters when the parts fit;
// nothing is cut when they do not. Lengths count characters, not bytes.
std::string SetLine(const std::string& label, const std::string& value, const std::string& unit);

// A report as the core hands it over: its lines in order, UTF-8.
using ReportLines = std::vector<std::string>;

} // namespace mervik
