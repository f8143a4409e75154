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

const std::array<const char*, 3>& AnimalImage::descriptions() {
    static const std::array<const char*, 3> texts = {
        "Patches is a sad fox right now. Maybe do some tasks to make him happier?",
        "Patches is a neutral fox, but he still is not happy.",
        "Patches is a happy fox! Great job!",
    };
    return texts;
}

void AnimalImage::petDescription() {
    const std::int64_t h = Data::happiness;
    if (h <= 33)
        Data::description = descriptions()[0];
    else if (h <= 66)
        Data::description = descriptions()[1];
    else if (h <= 100)
        Data::description = descriptions()[2];
}

AnimalImage& animalImage() {
    static AnimalImage instance;
    return instance;
}
