/*
 * Small helpers that keep no state: the numeric ones and the timer text compute from their
 * arguments alone, the coin flip draws from the current world, and the scene helpers act on the
 * objects handed in.
 */
#include "foundation/kit/utilities/common_utility.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/scene/world.h"

bool CommonUtility::RandomBool() {
    return World::Current().GetRandom().Range(0.0f, 1.0f) >= 0.5f;
}

bool CommonUtility::IsEven(int a) {
    return (a & 1) == 0;
}

int CommonUtility::GetCapacity(int intValue, int value) {
    if (value < 2) return 0;
    int digits = 0;
    // Each division strips one digit: 1500 in base 1000 goes 1500, 1, 0 and counts 2.
    for (int rest = intValue; rest > 0; rest /= value) ++digits;
    return digits;
}

// In 64 bits, so that the lowest int divided by -1 does not trap.
int CommonUtility::RoundUp(int toRound, int roundCoeff) {
    if (roundCoeff == 0) return 0;
    // Adds a full step and takes off the remainder: 7 by 5 is 7 + 5 - 2 = 10.
    return SaturateToInt(int64_t{toRound} + roundCoeff - int64_t{toRound} % roundCoeff);
}

int CommonUtility::RoundDown(int toRound, int roundCoeff) {
    if (roundCoeff == 0) return 0;
    return SaturateToInt(int64_t{toRound} / roundCoeff * roundCoeff);
}

float CommonUtility::RoundUp(float toRound, float roundCoeff) {
    return roundCoeff - std::fmod(toRound, roundCoeff) + toRound;
}

float CommonUtility::RoundDown(float toRound, float roundCoeff) {
    return toRound - std::fmod(toRound, roundCoeff);
}

std::string CommonUtility::GetTimeString(double seconds, bool showMinutes) {
    const auto whole = static_cast<int64_t>(seconds);
    // The second modulo drops whole hours: 3725 seconds are 62 minutes, kept as 2, with 5 left
    // over, giving "2:05" or "125s".
    const int64_t minutes = whole / 60 % 60;
    const int64_t rest = whole % 60;
    if (!showMinutes) return fmt::format("{}s", minutes * 60 + rest);
    // Two digits at least, the sign in front of them.
    const std::string secondsText = fmt::format("{}{:02}", rest < 0 ? "-" : "", rest < 0 ? -rest : rest);
    return minutes > 0 ? fmt::format("{}:{}", minutes, secondsText) : secondsText;
}

void CommonUtility::BillboardRotation(SceneObject& object, const SceneObject& camera) {
    // Aims at a point ahead of the object itself, not at the camera, so billboards at different
    // places stay parallel.
    object.LookAt(object.Position() + camera.Forward(), camera.Up());
}

void CommonUtility::DestroyAllChildren(SceneObject& parent) {
    // Walks a copy, so a change to the parent's own list cannot upset the loop.
    for (SceneObject* child : std::vector<SceneObject*>(parent.Children())) parent.GetWorld().Destroy(child);
}

void CommonUtility::Detail::DestroyHosts(const std::vector<Component*>& components) {
    for (Component* component : components) component->GetWorld().Destroy(&component->Host());
}
