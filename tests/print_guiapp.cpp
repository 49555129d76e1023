// A Qt application for the whole test program, offscreen unless the environment names a
// platform: fonts, painting and the preview need one.
#include "qtapp.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        testutil::ensureQtApplication();
    }
};

[[maybe_unused]] const auto *environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
