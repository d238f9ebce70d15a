/*
 * Checks how labels wrap, shrink and fall back between fonts, and how font and sprite loading
 * reports bad files. AddLabel makes a text in a box of a given size, and the tests read its
 * LastLayout straight away, often without running a frame. Missing letters are reported as
 * collected errors when frames run, while failed loads are caught on the spot through ErrorOf.
 * Both kinds must name the text or the file concerned.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/utf8.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "support/canvas_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

class Labels : public CanvasTest {
protected:
    Text& AddLabel(const std::string& text, Vec2 box, float size)
    {
        Entity& entity = AddPanel("Label");
        RectOf(entity).SetSizeDelta(box);
        Text& label = entity.Add<Text>(text);
        label.SetFontSize(size);
        return label;
    }
};

/// Fails, naming them, when the font lacks letters of the text.
testing::AssertionResult HasEveryGlyph(const Font& font, const std::string& text)
{
    // Works on whole code points, since one letter may take several bytes in UTF-8. The missing
    // ones are encoded again for the message.
    const std::u32string missing = font.MissingGlyphs(Utf8::Decode(text));
    if (missing.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << font.File() << " lacks \"" << Utf8::Encode(missing) << "\" of \"" << text << "\"";
}

const std::string Chinese = "恭喜你完成了这一关！观看广告可以获得三倍的宝石奖励，你想试试吗？";
const std::string Russian =
    "Поздравляем! Посмотрите рекламу и получите втрое больше кристаллов за этот уровень.";
const std::string English = "Well done! Watch a video to get three times the gems for this level.";

TEST_F(Labels, TheBodyFontHasEveryLetterOfOurThreeLanguages)
{
    // The bare literals are wrapped in std::string because a braced list in a range for needs one
    // type throughout.
    for (const std::string& text :
         {Chinese, Russian, English, std::string("0123456789 X2.5 +150 ×%:"),
          std::string("广告未加载 请输入正确的兑换码 宝石不足 关注抖音免费领取 提现说明 等级")})
        EXPECT_TRUE(HasEveryGlyph(*Font::Body(), text));
    EXPECT_FALSE(HasEveryGlyph(*Font::Body(), "\U0001F642")) << "the check can fail";
}

TEST_F(Labels, WrapWithinTheWidthInEveryLanguage)
{
    for (const std::string& text : {Chinese, Russian, English}) {
        Text& label = AddLabel(text, {600, 800}, 48);
        // A copy, so the checks on the wrapped layout do not depend on what SetWrap does to the
        // label later.
        const Text::Layout layout = label.LastLayout();
        EXPECT_GT(layout.lines, 1) << text;
        EXPECT_LE(layout.size.x, 600) << text;
        EXPECT_TRUE(layout.fits) << text;
        label.SetWrap(false);
        EXPECT_EQ(label.LastLayout().lines, 1) << text;
        // Unwrapped, each of these texts is wider than the 600 units of its box.
        EXPECT_FALSE(label.LastLayout().fits) << text;
        label.GetEntity().Destroy();
    }
    // Latin and Cyrillic break between words, never inside one that fits a line.
    Text& words = AddLabel("Посмотрите рекламу", {420, 400}, 48);
    EXPECT_EQ(words.LastLayout().lines, 2);
    // The empty line between the two breaks counts as well: one, two, nothing, four.
    Text& lines = AddLabel("one\ntwo\n\nfour", {1000, 1000}, 48);
    EXPECT_EQ(lines.LastLayout().lines, 4);
}

TEST_F(Labels, BestFitShrinksUntilTheTextFits)
{
    Text& label = AddLabel(Russian, {500, 180}, 80);
    // Best fit may go from the label's own 80 down to 20. The text has to be too large for the box
    // at 80, or the check for a smaller size would fail.
    label.SetBestFit(true, 20);
    const Text::Layout fitted = label.LastLayout();
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 80);
    EXPECT_GE(fitted.fontSize, 20);
    // One size larger would not fit.
    Text& probe = AddLabel(Russian, {500, 180}, fitted.fontSize + 1);
    EXPECT_FALSE(probe.LastLayout().fits);

    // A short text keeps its size.
    label.SetText("Да");
    // Back at 80: the shrunken size belongs to a layout and does not replace the size that was
    // set.
    EXPECT_EQ(label.LastLayout().fontSize, 80);
}

TEST_F(Labels, AMissingLetterIsAnErrorNamingTheText)
{
    AddLabel("Привет \U0001F642", {600, 200}, 48);
    RunFrames(2);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U) << "once, not every frame";
    EXPECT_NE(errors[0].find("Привет"), std::string::npos);
    EXPECT_NE(errors[0].find("wqy-microhei"), std::string::npos);
}

TEST_F(Labels, AHeadingLackingALetterIsDrawnInTheBodyFace)
{
    // A Chinese letter that the heading face lacks and the body face has.
    const std::shared_ptr<Font> heading = Font::Heading();
    // Searched for rather than written down, so the test does not depend on which letters the
    // heading font happens to hold. The loop stops at the first match.
    std::u32string lacking;
    for (char32_t letter = 0x4E00; letter <= 0x9FFF && lacking.empty(); ++letter)
        if (!heading->HasGlyph(letter) && Font::Body()->HasGlyph(letter))
            lacking = std::u32string(1, letter);
    // Without such a letter there is nothing to fall back for, and the rest would prove nothing.
    ASSERT_FALSE(lacking.empty()) << "the heading face has every Chinese letter of the body face";

    // Starts empty so that no text is set before the heading face is in place.
    Text& label = AddLabel("", {600, 200}, 48);
    label.SetFont(heading);
    label.SetText("Level " + Utf8::Encode(lacking));
    RunFrames(2);
    // Falling back to the body face is no error. Only a letter that both faces lack is one, as the
    // second text shows.
    EXPECT_EQ(TakeErrors(), Texts{});
    EXPECT_GT(label.LastLayout().size.x, 0);
    EXPECT_EQ(label.GetFont(), heading) << "the label keeps its own face for its next text";

    label.SetText("Level " + Utf8::Encode(lacking) + " \U0001F642");
    RunFrames(2);
    ASSERT_EQ(TakeErrors().size(), 1U) << "a letter that neither face has";
}

TEST_F(Labels, UpperCaseCoversCyrillic)
{
    // The letter ё lies outside the run from а to я and is 0x50 from its capital where those are
    // 0x20, so one fixed offset would get it wrong. Digits and Chinese stay as they are.
    EXPECT_EQ(Utf8::ToUpper("получить x2 ёж 宝石"), "ПОЛУЧИТЬ X2 ЁЖ 宝石");
}

TEST_F(Labels, MissingAndDamagedFilesAreErrorsNamingThem)
{
    TemporaryFolder assets;
    Device::Get().assetsFolder = assets.Path();
    Files::Write(assets / "sprites/broken.svg", "<svg this is not");
    // A broken PNG lies beside the broken SVG, and the error is still expected to name the SVG.
    Files::Write(assets / "sprites/broken.png", "\x89PNG garbage");
    EXPECT_NE(ErrorOf([] { Resources::Load<Sprite>("absent"); }).find("sprites/absent.svg"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { Resources::Load<Sprite>("broken"); }).find("sprites/broken.svg"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { Font::LoadResource("no-such-font"); }).find("no-such-font"), std::string::npos);
    Files::Write(assets / "bad.ttf", "not a font");
    EXPECT_NE(ErrorOf([&] { Font::LoadFile(assets / "bad.ttf"); }).find("bad.ttf"), std::string::npos);

    // A sound picture loads at its own size or at one asked for.
    Files::Write(
        assets / "sprites/dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)");
    EXPECT_EQ(Resources::Load<Sprite>("dot")->size, Vec2(40, 20));
    // On a larger screen the drawing has more pixels, and the same size.
    Device::Get().screenSize = {1620, 2880};
    Files::Write(
        assets / "sprites/sharp.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)");
    const auto sharp = Resources::Load<Sprite>("sharp");
    EXPECT_EQ(sharp->size, Vec2(40, 20));
    EXPECT_NEAR((sharp->region.uvMax.x - sharp->region.uvMin.x) * AtlasPage::Size, 60, 0.01f);
    // An explicit size wins over the 40 by 20 written in the file.
    EXPECT_EQ(Sprite::LoadSvg("dot", 120, 60)->size, Vec2(120, 60));
}

} // namespace
