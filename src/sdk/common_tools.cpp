/*
 * Works out the native advert's rectangle, builds random texts, reads numbers from text and spells
 * numbers in Chinese. The advert getters and OpenNative all read one rectangle that
 * ComputedNativeRect fills on first use, so size and position agree. The random-text methods
 * differ only in the pool they hand to RandomFrom. The two number parsers share ParseWhole, which
 * answers none instead of a partial reading, and turn none into a logged error and 0.
 */
#include "sdk/common_tools.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/math/numbers.h"
#include "sdk/ad_manager.h"

#include <charconv>
#include <random>

namespace {

struct NativeRect {
    Engine::Vec2 nativeSize{0, 0};
    Engine::Vec2 nativePos{0, 0};
};

NativeRect& ComputedNativeRect()
{
    NativeRect& rect = Engine::PerRun<NativeRect>();
    // A size of (0, 0) marks a rectangle not yet worked out. Once filled it is kept, so a later
    // change of screen size does not move the advert.
    if (rect.nativeSize == Engine::Vec2(0, 0)) {
        const int screenWidth = Engine::ToInt(Engine::Device::Get().screenSize.x);
        const int screenHeight = Engine::ToInt(Engine::Device::Get().screenSize.y);
        // The whole-number division comes first, so the width is a multiple of nine: 1085 pixels
        // give 108 * 9 = 972. A screen of 1000 by 2000 gives width 900, height 504, x 50 and y
        // 2000 - 340 - 504 = 1156.
        const int width = screenWidth / 10 * 9;
        const int height = Engine::ToInt(static_cast<float>(width) * 0.56f);
        const int x = Engine::ToInt(static_cast<float>(screenWidth - width) * 0.5f);
        const int y =
            Engine::ToInt(static_cast<float>(screenHeight) - static_cast<float>(screenHeight / 10) * 1.7f -
                          static_cast<float>(height));
        rect.nativeSize = {width, height};
        rect.nativePos = {x, y};
    }
    return rect;
}

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Lower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view Upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view Symbols = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

// Draws each character independently, so characters can repeat, and one that stands twice in the
// pool is twice as likely.
std::string RandomFrom(std::string_view pool, int length)
{
    std::string text;
    if (pool.empty() || length <= 0)
        return text;
    // Four bytes of the system's cryptographic source seed each text.
    std::random_device device;
    std::mt19937 generator(device());
    // Both bounds are inclusive, hence the - 1. An empty pool has already returned; here its size
    // would wrap round.
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    text.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        text += pool[pick(generator)];
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // A non-blank exists at this point, so the backward search finds one too. With one blank
    // before and after 42, first is 1 and last is 2, which keeps 2 - 1 + 1 = 2 characters.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops without an error at the first character that does not fit, so the end is
    // checked as well: "12px" gives none, and so does "12.5" for an int. A number outside T's
    // range comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::array<int, 4> CommonTools::GetNativeAdPosAndSize()
{
    const NativeRect& rect = ComputedNativeRect();
    // Size before position; OpenNative unpacks the four in this order.
    return {Engine::ToInt(rect.nativeSize.x), Engine::ToInt(rect.nativeSize.y),
            Engine::ToInt(rect.nativePos.x), Engine::ToInt(rect.nativePos.y)};
}

Engine::Vec2 CommonTools::NativeAdSize()
{
    return ComputedNativeRect().nativeSize;
}

Engine::Vec2 CommonTools::NativeAdPos()
{
    return ComputedNativeRect().nativePos;
}

void CommonTools::OpenNative()
{
    const auto [width, height, x, y] = GetNativeAdPosAndSize();
    if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
        ads->OpenAd("load_msg", width, height, x, y);
}

bool CommonTools::RandomProbability(float percent)
{
    // A percent of 1 or less never passes, as no draw lies below 1.
    return Engine::Random::Range(1.0f, 100.0f) < percent;
}

void CommonTools::CLog(std::string_view text, Engine::Color color)
{
    // The default argument doubles as the mark for no colour given.
    if (color == Engine::Color{})
        color = Engine::Color::Rgb(0xFF0000);
    Engine::Log::Info("<color=#{}>{}</color>", color.ToHex(), text);
}

void CommonTools::Log(std::string_view text, int type)
{
    switch (type) {
    case 0: Engine::Log::Info(text); break;
    case 1: Engine::Log::Info("=====> {}", text); break;
    case 2: Engine::Log::Info("@@@@@@ {}", text); break;
    case 3: Engine::Log::Info("###### {}", text); break;
    default: break;
    }
}

bool CommonTools::IsSameDay(Engine::DateTime t1, Engine::DateTime t2)
{
    return t1.Day() == t2.Day();
}

bool CommonTools::IsNewDay(Engine::DateTime before, Engine::DateTime after)
{
    // Counts elapsed time, not midnights: the division drops the fraction, so 23:59 to 00:01 is no
    // new day. It is also false when after comes first.
    return (after.seconds - before.seconds) / Engine::DateTime::SecondsInDay > 0;
}

double CommonTools::InverseHours(Engine::DateTime before, Engine::DateTime after)
{
    // Converted before dividing to keep the fraction: 5400 seconds give 1.5.
    return static_cast<double>(after.seconds - before.seconds) / 3600.0;
}

std::string CommonTools::RandomNumbers(int length)
{
    return RandomFrom(Digits, length);
}

std::string CommonTools::RandomString(int length)
{
    // The joined temporary lives until the call returns, so the view RandomFrom takes of it stays
    // valid.
    return RandomFrom(std::string(Lower) + std::string(Upper), length);
}

std::string CommonTools::GetRandomString(int length, bool useNumbers, bool useLower, bool useUpper,
                                         bool useSymbols, std::string_view custom)
{
    // Custom characters are not checked against the chosen pools, so one found in both is drawn
    // more often.
    std::string pool(custom);
    if (useNumbers)
        pool += Digits;
    if (useLower)
        pool += Lower;
    if (useUpper)
        pool += Upper;
    if (useSymbols)
        pool += Symbols;
    return RandomFrom(pool, length);
}

// Takes groups of four digits from the lowest up and puts each group's reading, with its unit, in
// front of the text so far. 20300 gives 300, read 三百, then 2, read 二万; the pending zero joins them
// as 二万零三百.
std::string CommonTools::NumberToChinese(long long number)
{
    static constexpr const char* digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static constexpr const char* units[] = {"", "十", "百", "千"};
    static constexpr const char* groups[] = {"", "万", "亿", "兆", "京"};
    static constexpr int tens[] = {1, 10, 100, 1000};
    if (number == 0)
        return digits[0];
    // Worked on the magnitude as unsigned, so that the smallest number has one too.
    unsigned long long rest =
        number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    std::string text;
    bool zeroPending = false;
    for (int group = 0; rest > 0; ++group) {
        const auto four = static_cast<int>(rest % 10000);
        rest /= 10000;
        std::string part;
        bool partZero = false;
        for (int unit = 3; unit >= 0; --unit) {
            const int digit = four / tens[unit] % 10;
            if (digit == 0) {
                // Zeros ahead of the group's first digit are ignored. Later ones become a single
                // 零, written only when another digit follows: 1005 reads 一千零五, while 300 ends at
                // 三百.
                partZero = !part.empty();
                continue;
            }
            if (partZero)
                part += digits[0];
            partZero = false;
            part += digits[digit];
            part += units[unit];
        }
        if (four != 0) {
            // A group below a thousand that follows a higher one reads with a zero: 一万零五.
            const std::string joined = part + groups[group] + (zeroPending ? digits[0] : "") + text;
            text = joined;
            zeroPending = four < 1000;
        } else if (!text.empty()) {
            // An empty group writes no unit but leaves a gap to read: 100000005 is 一亿零五. With no
            // text below it, as in 10000, no zero is due.
            zeroPending = true;
        }
    }
    // Ten to nineteen read without the leading one: 十五.
    if (text.starts_with("一十"))
        text.erase(0, std::string_view("一").size());
    // The sign goes on last, so that the shortening above sees the digits first: -15 reads 负十五.
    return number < 0 ? "负" + text : text;
}

int CommonTools::StringConverInt(std::string_view text)
{
    if (const std::optional<int> value = ParseWhole<int>(text))
        return *value;
    Engine::Log::Error("string can't convert to int");
    return 0;
}

float CommonTools::StringConverFloat(std::string_view text)
{
    if (const std::optional<float> value = ParseWhole<float>(text))
        return *value;
    Engine::Log::Error("string can't convert to float");
    return 0;
}

bool CommonTools::StringConverBool(std::string_view text)
{
    // Blanks are not trimmed as they are for numbers, and a text other than "true" gives false
    // without a log line.
    return EqualsIgnoringCase(text, "true");
}
