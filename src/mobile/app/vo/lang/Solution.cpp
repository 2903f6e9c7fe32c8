/*
 * Composes the file paths and texts of the acoustic simulator. LangVO holds what is the same for
 * every glazing, such as the noise buttons and outdoor sounds; Solution adds the names, pictures,
 * filtered sounds and descriptions of the chosen glazings. Both walk the same Noises table, so a
 * noise has the same index in all their sound lists.
 */
#include "mobile/app/vo/lang/Solution.h"

namespace {

// Stems are kept per use because they differ: the first noise has "Avion" for its button and
// "Avions" for its outdoor sound.
struct NoiseFiles
{
    const char *button;
    const char *outdoor;
    const char *filteredSuffix;
};

// In the order of NoiseLabView's Noise: Plane, Dog, RoadTraffic.
constexpr NoiseFiles Noises[] = {
    {"Avion", "Avions", "_Avions_V1"},
    {"Chien", "Chien", "_chien_Pa"},
    {"TraficRoutier", "TrafficRoutier", "_Traffic_routier_V1"},
};

QString path(const char *folder, const QString &stem, const char *ending)
{
    // The folder "Sons" and stem "x_chien_Pa" with ".mp3" give "Sons/x_chien_Pa.mp3" after
    // pathDefault.
    return LangVO::pathDefault + (folder + ('/' + stem)) + ending;
}

} // namespace

LangVO::LangVO()
    : urlTemplateDescription(path("TemplateDescriptions", "DescriptionTemplate", ".png"))
{
    for (const NoiseFiles &noise : Noises) {
        tabUrlTemplateBoutonsSons << path("TemplateBoutonsSons", noise.button, ".png");
        tabUrlTemplateBoutonsSonsDown << path("TemplateBoutonsSons", noise.button, "Down.png");
        tabUrlSons << path("SonsNonFiltre", noise.outdoor, ".mp3");
    }
}

Solution::Solution(const RefList<DBSolution> &glazings, const Lang &texts, bool isRatr)
{
    const QStringList grades{texts.db_classic, texts.db_standard, texts.db_high};
    const QStringList contents{texts.db_double_glazing + ' ' + texts.db_solu_1, texts.db_solu_2, texts.db_solu_3};

    for (qsizetype i = 0; i < GlazingCount; ++i) {
        // The list must hold at least GlazingCount records, none null; any further ones are
        // ignored.
        const DBSolution &glazing = *glazings[i];
        tabNomVitrage << glazing.name;
        tabUrlTemplateBoutonsVitrages << path("TemplateBoutonsVitrages", glazing.url, ".png");
        tabUrlTemplateBoutonsVitragesDown << path("TemplateBoutonsVitrages", glazing.url, "Down.png");
        tabUrlBackImage << path("TemplateFondsVitrages", glazing.url, ".png");

        // One inner list per glazing, so a filtered sound is found by glazing first, then by
        // noise.
        QStringList &sounds = tabUrlSonsFiltrer.emplace_back();
        for (const NoiseFiles &noise : Noises)
            sounds << path("Sons", glazing.url + noise.filteredSuffix, ".mp3");

        tabDescription.append({
            texts.db_double_glazing + '\n' + grades[i],
            contents[i],
            texts.db_thickness + QString(": %1mm").arg(glazing.thickness),
            isRatr ? QString("RatR = %1 dB").arg(glazing.ratr) : QString("RW = %1 dB").arg(glazing.rw),
        });
    }
}
