#include "Recorder.h"
#include "ropes/Lano.h"
#include "shell/Mrvbase.h"
#include "shell/Startup.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace mervik;

TEST(LanoOtevreni, ButtonAndMenuItemOpenTheRopeWindow) {
    test::Recorder rec;
    VytvorOkna();
    ASSERT_TRUE(Fmrvbase->Blana->isEnabled());
    Fmrvbase->Blana->click();
    Fmrvbase->M1VypLana1->trigger();
    EXPECT_EQ(rec.log, (QStringList{"modal Flano", "modal Flano"}));
    delete Fmrvbase;
    Fmrvbase = nullptr;
}
