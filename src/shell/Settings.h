// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file Mervik.ini: read once when the main window is first
// activated, written when it closes and by "Reset INI". Every line goes
// through the binding its window made (common/IniBinding.h); a line no
// window has bound keeps its text here, so the file stays whole.
#pragma once

#include <string>
#include <vector>

namespace mervik {

class TFmrvbase;

// Binds the main window's lines (calculator position, reminder flag, printer
// font, picture flag), loads on the first activation, saves on closing and
// enables "Reset INI".
void PripojNastaveni(TFmrvbase* main);

// Loads the file (a missing one is first created with the defaults) and
// puts the main window back where it was. False when the load stopped: an
// error message has been shown and the remaining start-up steps are skipped.
bool InicialLoad();
// Writes the whole file; false after an error message.
bool InicialSave();
// Every default in place; no file access.
void InicialSet();

// Applies value lines 2 to 163 from the file's lines (the header first), in
// order. The first line of kind S, I or R that holds no number stops it:
// false with the message, the lines before it applied.
bool CtiHodnoty(const std::vector<std::string>& lines, std::string& error);
// Value lines 2 to 163 as they are written.
std::vector<std::string> PisHodnoty();

// Hands the lines bound since the last call the values read or reset for
// them (a window built after the load).
void DosadNoveVazby();

// "Reset INI".
void M1NasIni1Click();

} // namespace mervik
