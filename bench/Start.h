// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as main() runs it, up to the shown main window, and
// its counterpart at the end. The only place in the benchmarks that knows
// how the windows come into being: everything else reaches a window through
// the main window's buttons and controls by their object names.
#pragma once

class QMainWindow;

namespace mervik::bench {

// What main() does once before the windows: Qt's own texts in Czech and the
// working directory with the data files.
void PripravProstredi();

// Builds the windows, binds the settings and shows the main window (which
// loads Mervik.ini from the working directory on its first showing).
QMainWindow* Spust();
// Deletes the main window and everything it owns.
void Ukonci(QMainWindow* main);

} // namespace mervik::bench
