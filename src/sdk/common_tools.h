#pragma once

#include "engine/core/calendar.h"
#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/math/color.h"
#include "engine/math/vectors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

/// Helpers of the regional edition. The native advert, which the win and revive popups open below their
/// buttons, has its rectangle in screen pixels from the top left, worked out from the screen's size the
/// first time it is asked for. Days and hours compare local calendar times. The parsing helpers log an
/// error and answer a neutral value where a text does not read.
///
///     CommonTools::OpenNative();                      // "load_msg" in its rectangle
///     if (CommonTools::RandomProbability(60)) ...     // three times in five
class CommonTools {
public:
    /// {width, height, x, y}: nine tenths of the screen's width, 0.56 as high as it is wide, centred,
    /// with its bottom 17% of the screen's height above the bottom edge.
    static std::array<int, 4> GetNativeAdPosAndSize();
    static Engine::Vec2 NativeAdSize();
    static Engine::Vec2 NativeAdPos();
    static void OpenNative();

    /// A uniform draw from [1, 100] of the engine's random source falls below the percent.
    static bool RandomProbability(float percent);

    /// Logs the text in the colour's tag, "<color=#RRGGBBAA>text</color>"; an all-zero colour is red.
    static void CLog(std::string_view text, Engine::Color color = {});
    /// 0: the text; 1: after "=====> "; 2: after "@@@@@@ "; 3: after "###### "; any other: nothing.
    static void Log(std::string_view text, int type = 0);

    static bool IsSameDay(Engine::DateTime t1, Engine::DateTime t2);
    /// At least a whole day, 24 hours, lies between them.
    static bool IsNewDay(Engine::DateTime before, Engine::DateTime after);
    /// The hours from before to after, with their fraction; negative when after comes first.
    static double InverseHours(Engine::DateTime before, Engine::DateTime after);

    /// Random texts of the given length, from cryptographically random seeds: digits; letters of both
    /// cases; or the chosen pools (digits, lower case, upper case, ASCII punctuation) and the custom
    /// characters. No pool chosen gives an empty text.
    static std::string RandomNumbers(int length);
    static std::string RandomString(int length);
    static std::string GetRandomString(int length, bool useNumbers, bool useLower, bool useUpper,
                                       bool useSymbols, std::string_view custom = {});

    /// The number in Chinese numerals: 0 "零", 15 "十五", 105 "一百零五", 20300 "二万零三百", -7 "负七".
    static std::string NumberToChinese(long long number);

    /// The whole text, blanks around it allowed, as a number; else the error "string can't convert to
    /// int" (or "... float") and 0.
    static int StringConverInt(std::string_view text);
    static float StringConverFloat(std::string_view text);
    /// The text, in any case, is "true".
    static bool StringConverBool(std::string_view text);
    /// The member of E with that name in any case; none for a text that names none.
    template <class E>
    static std::optional<E> StringConvertEnum(std::string_view text)
    {
        const auto names = Engine::EnumNames<E>();
        for (size_t index = 0; index < names.size(); ++index)
            if (!names[index].empty() && EqualsIgnoringCase(names[index], text))
                return static_cast<E>(index);
        return std::nullopt;
    }

    /// Logs the error "<type> <message> is null" and answers true when the pointer is null.
    template <class T>
    static bool ShowNullRefErrorLogs(const T* pointer, std::string_view message)
    {
        if (pointer)
            return false;
        Engine::Log::Error("{} {} is null", Engine::SimpleName(typeid(T)), message);
        return true;
    }

    /// A copy of the vector with one component replaced.
    static Engine::Vec2 Vector2X(Engine::Vec2 v, float x) { return {x, v.y}; }
    static Engine::Vec2 Vector2Y(Engine::Vec2 v, float y) { return {v.x, y}; }
    static Engine::Vec3 Vector3X(Engine::Vec3 v, float x) { return {x, v.y, v.z}; }
    static Engine::Vec3 Vector3Y(Engine::Vec3 v, float y) { return {v.x, y, v.z}; }
    static Engine::Vec3 Vector3Z(Engine::Vec3 v, float z) { return {v.x, v.y, z}; }

private:
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b)
    {
        return std::ranges::equal(a, b, [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    }
};
