// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for the first idle moment of a shown window: painted once and the
// event loop about to sleep. Both start-up programs quit there, so they are
// timed to the same point.
#pragma once

#include <functional>

class QWidget;

namespace mervik::bench {

// Runs action once, at the first moment the event loop is about to block
// after window has been painted.
void PriNecinnosti(QWidget* window, std::function<void()> action);

// Shows window and lets the event loop run until it has been painted (at
// most two seconds: an X server answers in its own time).
void UkazAPockej(QWidget* window);
// Hides window and lets the event loop take the hiding in.
void SkryjAPockej(QWidget* window);

// The resident set of this process now and at its peak [kB], from /proc.
long RssKb();
long SpickaRssKb();

} // namespace mervik::bench
