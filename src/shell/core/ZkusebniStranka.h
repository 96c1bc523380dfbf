// SPDX-License-Identifier: GPL-3.0-or-later
// The test page: tells the user how reports are laid out and shows, with a
// ruler of 80 columns and 70 numbered lines, whether the printer font fits.
#pragma once

#include "common/core/SetLine.h"

namespace mervik::shell {

ReportLines ZkusebniStranka();

} // namespace mervik::shell
