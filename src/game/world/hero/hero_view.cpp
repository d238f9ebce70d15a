/*
 * Applies what the controller asks of the hero to its entity, materials, effects and physics body.
 * Created records the starting pose and shader values, and ResetState later writes them back. Size
 * changes pass through a target that Update eases towards, while colour changes and flashes are
 * routines that meet in _currentColor, the colour they all end on. Whole-look changes swap the
 * renderer's material slots, and ResetMaterial restores them.
 */
#include "game/world/hero/hero_view.h"

#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "framework/extensions/rigid_body_extension.h"

#include <cmath>

namespace Game::Views::Gameplay {

using namespace Engine;
namespace Body = Plugins::Corvix::Extensions;
namespace Tweener = Corvix::Animation::Tweener;

namespace {

// Where a shrink flash starts when it is asked for with colorTween.
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
/// The hero's colour at the start of every level.
constexpr Color StartColor = Color::Rgb(0x00BE1A);
/// Closer than this, the size easing stops at its target instead of creeping on.
constexpr float ScaleSnap = 1e-4f;

} // namespace

HeroView::HeroView(Entity& entity, HeroViewParts parts, CharacterBaseViewParts base,
                   AnimatedCharacterParts animated)
    : WithParts(entity, std::move(parts), base, animated)
{}

void HeroView::Created()
{
    // The material must be set and its flash values read before ResetState runs, because
    // ResetState writes those same values back into it.
    _material = _skinDefaultMat;
    _initialColor = StartColor;
    _initialPosition = GetEntity().LocalPosition();
    _initialClampProperty = _material->GetFloat("_Clamp");
    _initialRimProperty = _material->GetFloat("_RimIntensity");
    _crown.SetActive(false);
    ResetState();
}

Vec3 HeroView::CrownPosition() const
{
    return _crownTransform.Position();
}

float HeroView::Scale() const
{
    return GetEntity().LocalScale().z;
}

void HeroView::ResetState()
{
    SetBodyColor(_initialColor);
    _currentColor = _initialColor;
    // Only the target changes here, so a hero of another size eases back to 1 over the next
    // updates. SetScale(1, true) gets there at once.
    _targetScale = 1;
    Entity& entity = GetEntity();
    // A jump, not a move: nothing on the way back is touched.
    entity.SetLocalPosition(_initialPosition);
    entity.SetLocalRotation(Quat{1, 0, 0, 0});
    _material->SetFloat("_Clamp", _initialClampProperty);
    _material->SetFloat("_RimIntensity", _initialRimProperty);
    _crown.SetActive(false);
    _crownTransform.SetLocalScale(Vec3(0));
    SetRendererEnabled(true);
    // Puts back the skin last given to SetSkinMat, not necessarily the default one.
    ResetMaterial();
    EnableCollides();
}

// An immediate change writes the target too, otherwise Update would ease the hero back to the old
// one.
void HeroView::SetScale(float scale, bool immediate)
{
    _targetScale = scale;
    if (immediate)
        GetEntity().SetLocalScale(Vec3(scale));
}

void HeroView::Update()
{
    float size = GetEntity().LocalScale().x;
    // The exact comparison works because the snap below assigns the target itself. A target that
    // is not finite is ignored, so that it never reaches the entity's scale.
    if (size == _targetScale || !std::isfinite(_targetScale))
        return;
    // With the usual curve 3t² − 2t³, a speed of 0.75 covers about 0.84 of the remaining gap each
    // frame: from 1 towards 2 the size goes to 1.844, then 1.976. On the fifth frame the gap is
    // under ScaleSnap and the size becomes 2.
    size = SmoothStep(size, _targetScale, _scaleLerpSpeed);
    if (std::abs(size - _targetScale) < ScaleSnap)
        size = _targetScale;
    GetEntity().SetLocalScale(Vec3(size));
}

Routine HeroView::PlayIncreaseScaleFX()
{
    return Flash(0, 1, false);
}

Routine HeroView::PlayDecreaseScaleFX(bool colorTween)
{
    return Flash(0.85f, 0.7f, colorTween);
}

// Jumps to the given clamp and rim, then blends back to the values recorded at creation. The end
// colour is read from _currentColor at each step, so a colour change that starts during the flash
// bends it towards the new colour.
Routine HeroView::Flash(float clamp, float rim, bool isGrey)
{
    const Color start = isGrey ? Grey : _currentColor;
    co_await Tweener::Tween(_scaleTweenTime, [this, clamp, rim, start](float p) {
        SetBodyValues(Lerp(clamp, _initialClampProperty, p), Lerp(rim, _initialRimProperty, p),
                      Lerp(start, _currentColor, p));
    });
    // The blend's last step lands a rounding away from its end.
    SetBodyValues(_initialClampProperty, _initialRimProperty, _currentColor);
}

Routine HeroView::ChangeColorRoutine(Color color, float time)
{
    // Starts from the colour shown now, which may be halfway through another blend, not from the
    // last resting colour.
    const Color source = _material->GetColor("_Color");
    // Set before the wait, so a flash running alongside already heads for the new colour. The
    // blend reads the member as well, so a second change redirects this one.
    _currentColor = color;
    co_await Tweener::Tween(time, [this, source](float p) { SetBodyColor(Lerp(source, _currentColor, p)); });
    SetBodyColor(_currentColor);
}

void HeroView::SetBodyValues(float clamp, float rim, Color color)
{
    for (Material* material : {_material.get(), _skinDefaultMat.get()}) {
        material->SetFloat("_Clamp", clamp);
        material->SetFloat("_RimIntensity", rim);
        material->SetColor("_Color", color);
    }
}

void HeroView::SetBodyColor(Color color)
{
    _material->SetColor("_Color", color);
    _skinDefaultMat->SetColor("_Color", color);
}

void HeroView::PlayChangeColorFx(Constants::ColorType color)
{
    const auto index = static_cast<size_t>(color);
    // A colour outside the table or an empty entry plays nothing. A negative value turns into a
    // huge index and fails the same test.
    if (index < _changeColorEffects.size() && _changeColorEffects[index])
        _changeColorEffects[index]->Play();
}

void HeroView::PlayCollectMobFx(Constants::ColorType color)
{
    const auto index = static_cast<size_t>(color);
    if (index < _collectEffects.size() && _collectEffects[index])
        _collectEffects[index]->Play();
}

// The choice is remembered in _skinMat, so it survives ResetMaterial, unlike the materials set by
// the next two methods.
void HeroView::SetSkinMat(std::shared_ptr<Material> material)
{
    _skinMat = material ? std::move(material) : _skinDefaultMat;
    _renderer.materials.at(0) = _skinMat;
}

void HeroView::SetCustomMaterial(std::shared_ptr<Material> material)
{
    _renderer.materials.at(0) = std::move(material);
}

void HeroView::SetWholeMaterial(const std::shared_ptr<Material>& material)
{
    for (auto& slot : _renderer.materials)
        slot = material;
}

void HeroView::ResetMaterial()
{
    _renderer.materials = {_skinMat, _material};
}

void HeroView::SetPendantShow(const std::vector<int>& indices)
{
    for (Entity* pendant : _pendants)
        pendant->SetActive(false);
    // Indices outside the list are skipped, repeats do no harm, and an empty list leaves every
    // pendant hidden.
    for (const int index : indices)
        if (index >= 0 && static_cast<size_t>(index) < _pendants.size())
            _pendants[static_cast<size_t>(index)]->SetActive(true);
}

void HeroView::MoveZ(float d)
{
    Body::AddZ(_rigidbody, d);
}

void HeroView::SetPositionX(float x)
{
    Body::SetX(_rigidbody, x);
}

void HeroView::SetPositionY(float y)
{
    Body::SetY(_rigidbody, y);
}

void HeroView::SetPositionZ(float z)
{
    Body::SetZ(_rigidbody, z);
}

void HeroView::SetPosition(Vec3 position)
{
    _rigidbody.SetPosition(position);
}

void HeroView::LookAt(Vec3 point)
{
    const Vec3 to = point - Position();
    // A point straight above or below gives no direction, so the yaw stays as it is. Yaw 0 looks
    // along +z: a point 3 metres away along +x gives atan2(3, 0), which is 90 degrees.
    if (to.x != 0 || to.z != 0)
        SetRotationY(Degrees(std::atan2(to.x, to.z)));
}

void HeroView::SetRotationY(float yaw)
{
    Body::SetRotationY(_rigidbody, yaw);
}

float HeroView::GetRotationY() const
{
    return Body::GetRotationY(_rigidbody);
}

} // namespace Game::Views::Gameplay
