/*
 * Follows its own ValueChanged from Started on; a null image is skipped, so either picture may be
 * absent.
 */
#include "platform/regional/custom_toggle.h"

void CustomToggle::Started()
{
    ValueChanged.AddListener(this, &CustomToggle::OnValueChanged);
}

void CustomToggle::OnValueChanged(bool isOn)
{
    if (lable)
        lable->SetSprite(isOn ? selectSprite : unselectSprite);
    if (selectBg)
        selectBg->SetSprite(isOn ? selectSpriteBg : unselectSpriteBg);
}
