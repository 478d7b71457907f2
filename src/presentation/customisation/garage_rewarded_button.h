// The button that pays money for watching an advert, offered beside a price the player cannot afford. Each press
// plays a rewarded advert and, when it paid out, credits the garage reward with money flying to the counter; an
// advert that did not pay out shows the error message. It can be pressed again and again. While no advert is ready
// it comes back in its waiting look and asks again every second.
#pragma once

#include <string_view>
#include <vector>

#include "presentation/widgets/animated_button.h"

class Text;
class UiImage;

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem::Customization {

class GarageRewardedButton final : public AnimatedButton {
public:
    static constexpr std::string_view RewardPlace = "ad_rewarded_garage_button";

    static void Describe(Fields<GarageRewardedButton>& fields);

    std::string labelFormat = "+{0}";
    std::vector<Ref<Text>> labels;
    Ref<SceneObject> effectorStartPoint;
    Ref<UiImage> raycastImage;  // takes the touches while shown
    Ref<Veltweens::VeltweenAnimation> waitRewardedAnimation;

protected:
    void OnCreate() override;
    void OnShowFinish(bool immediately, Callback callback) override;
    void OnHideStart(bool immediately, Callback continuation) override;

private:
    void Press();
    void Poll();

    Subscription _click;
    Subscription _poll;
};

}  // namespace ScreenSystem::Customization
