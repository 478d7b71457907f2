// The localisation keys that code asks for by name. Designer data names its own keys in fields called `key` or
// `textKey` or ending in `TextKey`, and in lists called `texts`; a test checks that the English table has them all.
#pragma once

#include <array>
#include <string_view>

namespace TextKeys {

inline constexpr std::string_view AdvertTitle = "AdvertTitle";
inline constexpr std::string_view AdvertRewardedTitle = "AdvertRewardedTitle";
inline constexpr std::string_view AdvertWait = "AdvertWait";
inline constexpr std::string_view AdvertReady = "AdvertReady";
inline constexpr std::string_view RateAppTitle = "RateAppTitle";
inline constexpr std::string_view ConsentTitle = "ConsentTitle";
inline constexpr std::string_view SupportTitle = "SupportTitle";
inline constexpr std::string_view TextVersion = "text_version";

inline constexpr std::array All{AdvertTitle,  AdvertRewardedTitle, AdvertWait,   AdvertReady,
                                RateAppTitle, ConsentTitle,        SupportTitle, TextVersion};

}  // namespace TextKeys
