/*
 * Fills a WindowManager in two steps: each folder's register function adds its windows by name,
 * then the menu options are added, each pairing a caption with a window name. The last two options
 * also carry an action that sets SpaceCount on the context's Module1.
 */
#include "app/program_windows.h"

#include "arithmetic/register.h"
#include "bracing/register.h"
#include "geometry/register.h"
#include "hip/register.h"
#include "shell/app_context.h"
#include "shell/shell_windows.h"
#include "shell/window_manager.h"
#include "stairs/register.h"

namespace {

// Both of these choices open the one multiply or divide window, whose load puts its multiply tool
// first for a SpaceCount of 2 and its divide tool for 3.
std::function<void(AppContext &)> setSpaceCount(std::int16_t count)
{
    // The count is captured by value because the parameter is gone when the action runs. The
    // action has to run before the window is built, as frmDivide reads SpaceCount in its
    // constructor.
    return [count](AppContext &context) { context.m.SpaceCount = count; };
}

}   // namespace

void registerProgramWindows(WindowManager &windows)
{
    registerShellWindows(windows);
    registerGeometryWindows(windows);
    registerHipWindows(windows);
    registerStairsWindows(windows);
    registerBracingWindows(windows);
    registerArithmeticWindows(windows);

    // Position matters: long_session.cpp pairs its jobs with these options by index and exits when
    // the two counts differ.
    windows.addMenuOption({QStringLiteral("RIGHT TRIANGLE"), QStringLiteral("frmTriangle"), {}});
    windows.addMenuOption({QStringLiteral("OBLIQUE TRIANGLE"), QStringLiteral("frmOblique"), {}});
    windows.addMenuOption({QStringLiteral("CIRCULAR SEGMENTS"), QStringLiteral("frmCircular"), {}});
    windows.addMenuOption({QStringLiteral("HIP AND VALLEY"), QStringLiteral("frmHip"), {}});
    windows.addMenuOption({QStringLiteral("STAIR STRINGERS"), QStringLiteral("frmStairs"), {}});
    windows.addMenuOption({QStringLiteral("TRUSS CAMBER"), QStringLiteral("frmTruss"), {}});
    windows.addMenuOption({QStringLiteral("DIAGONAL BRACING"), QStringLiteral("frmDiagonal"), {}});
    windows.addMenuOption({QStringLiteral("VERTICAL BRACING"), QStringLiteral("frmVertical"), {}});
    windows.addMenuOption({QStringLiteral("SKEWED PLATE CONNECTION"), QStringLiteral("frmSkew"), {}});
    windows.addMenuOption({QStringLiteral("FRUSTRUM OF A CONE"), QStringLiteral("frmFrustrum"), {}});
    windows.addMenuOption({QStringLiteral("ADD, SUBTRACT FEET AND INCHES"), QStringLiteral("frmAdd"), {}});
    // Set at each choice, since a run in the window replaces SpaceCount with the count typed, say
    // 16.
    windows.addMenuOption(
        {QStringLiteral("NO. SPACES x FEET AND INCHES"), QStringLiteral("frmDivide"), setSpaceCount(2)});
    windows.addMenuOption(
        {QStringLiteral("FEET AND INCHES / NO. SPACES"), QStringLiteral("frmDivide"), setSpaceCount(3)});
}
