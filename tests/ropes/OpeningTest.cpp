#include "Recorder.h"
#include "ropes/Lano.h"
#include "shell/Mrvbase.h"
#include "shell/Startup.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace mervik;

namespace {
// The main window of the test, as main() holds it.
TFmrvbase* Fmrvbase = nullptr;
} // namespace

TEST(LanoOtevreni, ButtonAndMenuItemOpenTheRopeWindow) {
    test::Recorder rec;
    Fmrvbase = VytvorOkna();
    ASSERT_TRUE(Fmrvbase->Blana->isEnabled());
    Fmrvbase->Blana->click();
    Fmrvbase->M1VypLana1->trigger();
    EXPECT_EQ(rec.log, (QStringList{"modal Flano", "modal Flano"}));
    delete Fmrvbase;
    Fmrvbase = nullptr;
}
