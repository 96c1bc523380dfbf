// SPDX-License-Identifier: GPL-3.0-or-later
#include "Najdi.h"
#include "Recorder.h"
#include "ropes/Lano.h"
#include "shell/Mrvbase.h"
#include "shell/Startup.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace mervik;
using test::child;

namespace {
// The main window of the test, as main() holds it.
TFmrvbase* Fmrvbase = nullptr;
} // namespace

TEST(LanoOtevreni, ButtonAndMenuItemOpenTheRopeWindow) {
    test::Recorder rec;
    Fmrvbase = VytvorOkna();
    ASSERT_TRUE(child<QPushButton>(Fmrvbase, "Blana")->isEnabled());
    child<QPushButton>(Fmrvbase, "Blana")->click();
    child<QAction>(Fmrvbase, "M1VypLana1")->trigger();
    EXPECT_EQ(rec.log, (QStringList{"modal Flano", "modal Flano"}));
    delete Fmrvbase;
    Fmrvbase = nullptr;
}
