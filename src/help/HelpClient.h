// SPDX-License-Identifier: GPL-3.0-or-later
// Requests to the help viewer. The viewer is a process of its own, so the
// calling window never waits for it and stays usable, also while a modal
// calculator window is open.
#pragma once

#include <QString>
#include <QStringList>

namespace mervik::help {

void OtevriObsah(const QString& helpFile);
void OtevriKontext(const QString& helpFile, int context);
void OtevriTema(const QString& helpFile, const QString& topic);

// The viewer's program for a program in binDir: where an install puts it,
// else beside the program, as in the build tree.
QString CestaProhlizece(const QString& binDir);

// The viewer's command line for a request: <file> contents | context <n> | topic <id>.
QStringList Argumenty(const QString& helpFile, const QString& kind, const QString& value = {});

} // namespace mervik::help
