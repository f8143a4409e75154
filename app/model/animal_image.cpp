#include "app/model/animal_image.h"

#include "app/model/data.h"

void AnimalImage::refreshImage() {
    const std::optional<Mood> mood = moodOf(Data::happiness);
    if (!mood)
        return;
    const std::optional<ShopItem> worn = wornItem();
    Data::imagePath = std::string("assets/fox-images/") + moodName(*mood) + "-fox" +
                      (worn ? costumeOf(*worn).foxSuffix : "") + ".png";
}

const char* AnimalImage::descriptionOf(Mood mood) {
    switch (mood) {
    case Mood::sad:
        return "Patches is a sad fox right now. Maybe do some tasks to make him happier?";
    case Mood::neutral:
        return "Patches is a neutral fox, but he still is not happy.";
    case Mood::happy:
        break;
    }
    return "Patches is a happy fox! Great job!";
}

std::array<const char*, 3> AnimalImage::descriptions() {
    return {descriptionOf(Mood::sad), descriptionOf(Mood::neutral), descriptionOf(Mood::happy)};
}

void AnimalImage::petDescription() {
    if (const std::optional<Mood> mood = moodOf(Data::happiness))
        Data::description = descriptionOf(*mood);
}

std::string AnimalImage::altText(std::optional<Mood> mood, std::optional<ShopItem> worn) {
    std::string text = "Patches the fox";
    if (mood)
        text += std::string(", ") + moodName(*mood);
    if (worn)
        text += std::string(", wearing the ") + costumeOf(*worn).spokenName;
    return text;
}

AnimalImage& animalImage() {
    static AnimalImage instance;
    return instance;
}
