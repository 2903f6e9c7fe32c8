#pragma once

#include "simulator/SimulatorPart.h"

/// A button of two pictures: the second shows while it is pressed or selected. It is one item, loaded when both are.
class BoutonCustom : public SimulatorPart
{
public:
    BoutonCustom(const QString &imageUrl, const QString &imageUrlDown, qreal height);

    bool isCheck() const { return m_isCheck; }
    void SetIsCheck(bool isCheck);

    /// What takes the taps. Null until both pictures are in.
    Sprite *bouton = nullptr;

protected:
    void addedToStage() override;

private:
    void take(Bitmap *&slot, Bitmap *picture);
    void setPressed(bool pressed);

    Sprite *m_pictures = addChild(new Sprite);
    Bitmap *m_normal = nullptr;
    Bitmap *m_selected = nullptr;
    bool m_isCheck = false;
};
