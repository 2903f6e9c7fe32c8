/*
 * Shows one picture for the proposed product or comfort level. Each refresh() picks a key from the
 * models, and showPicture() swaps the picture in behind whatever the constructor added.
 */
#include "mobile/app/component/result/ResultVisuals.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/result/Proposals.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/text/MobileText.h"

namespace {

constexpr char KoreanDisclaimer[] = "위 열관류율은 Ug 기준입니다.\n"
                                    "에너지 소요량은 TRNSYS17©\u00A0소프트웨어로 계산되었습니다.\n"
                                    "난방설정온도는 19 ° C 기준입니다.\n"
                                    "(10월 중순부터 5월 중순까지 간헐적 난방 기준)\n"
                                    "기후 데이터는 METEONORM 6.0© 에 근거하였습니다.";

} // namespace

void ResultVisual::showPicture(const QString &key, qreal scale)
{
    removeChild(m_picture);
    m_picture = optionalPicture(key);
    m_picture->setScale(scale);
    // Comes after the scale, so that the scaled width is centred on the origin.
    m_picture->setX(-m_picture->width() / 2);
    addChildAt(m_picture, 0);
}

void HouseVisual::refresh()
{
    // Without a result the former picture stays.
    if (const Ref<Result> product = CalculatorModel::northResult())
        showPicture("Inde_" + QString::number(product->id));
}

KoreanVisual::KoreanVisual(qreal disclaimerSize, qreal disclaimerWidth)
{
    constexpr qreal PictureHeight = 420;
    addChild(new MobileText(KoreanDisclaimer, Typeface::GillSans, disclaimerSize, Palette::Body, disclaimerWidth,
                            TextAlign::Left, 8),
             {-disclaimerWidth / 2, PictureHeight});
}

void KoreanVisual::refresh()
{
    // The product's url serves as the picture's key here.
    if (const Ref<Result> product = CalculatorModel::northResult())
        showPicture(product->url, 0.6);
}

ComfortPyramid::ComfortPyramid()
{
    constexpr qreal Width = 720;
    qreal y = 0;
    for (const auto &[level, height] :
         {std::pair{SummerLevel::High, 122}, {SummerLevel::Medium, 142}, {SummerLevel::Low, 224}}) {
        // The tiers start at 0, 122 and 264 and end at 488. A tap only sets the level; the picture
        // follows at the next refresh().
        onTap(addChild(new BlankButton(Width, height), {-Width / 2, y}),
              [level = level] { ApplicationModel::setCurrentSummerValue(level); });
        y += height;
    }
}

void ComfortPyramid::refresh()
{
    const quint32 level = PacksModel::egyptComfort();
    // A level that is neither Low nor Medium gets the third picture.
    showPicture(level == SummerLevel::Low ? "pyr_1" : level == SummerLevel::Medium ? "pyr_2" : "pyr_3");
}
