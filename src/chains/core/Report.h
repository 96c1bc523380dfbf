// SPDX-License-Identifier: GPL-3.0-or-later
// The chain-drive report: the texts the window shows, as fixed-width lines.
#pragma once

#include "chains/core/Fields.h"
#include "common/core/SetLine.h"

namespace mervik::chains {

// The inputs as the fields read now (Rtz decides which speeds, tooth counts
// and ratio are listed) and the results as the labels show them.
ReportLines Tiskni(const PoleRetezu& pole, const TextyVysledku& vysledky);

} // namespace mervik::chains
