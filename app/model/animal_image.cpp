#include "animal_image.h"

#include "data.h"

#include <string>

namespace {

// "sad", "neutral" or "happy" for h <= 100; nullptr above that.
const char* moodOf(std::int64_t h) {
    if (h <= 33)
        return "sad";
    if (h <= 66)
        return "neutral";
    if (h <= 100)
        return "happy";
    return nullptr;
}

} // namespace

void AnimalImage::refreshImage() {
    const char* mood = moodOf(Data::happiness);
    if (mood == nullptr)
        return;
    const bool noItem = !Data::topHatEquipped && !Data::shoesEquipped && !Data::birthdayHatEquipped;
    const char* suffix = noItem                 ? ""
                         : Data::topHatEquipped ? "-tophat"
                         : Data::shoesEquipped  ? "-shoes"
                                                : "-birth-hat";
    Data::imagePath = std::string("assets/fox-images/") + mood + "-fox" + suffix + ".png";
}

void AnimalImage::petDescription() {
    const std::int64_t h = Data::happiness;
    if (h <= 33)
        Data::description =
            "Patches is a sad fox right now. Maybe do some tasks to make him happier?";
    else if (h <= 66)
        Data::description = "Patches is a neutral fox, but he still is not happy.";
    else if (h <= 100)
        Data::description = "Patches is a happy fox! Great job!";
}

AnimalImage& animalImage() {
    static AnimalImage instance;
    return instance;
}
