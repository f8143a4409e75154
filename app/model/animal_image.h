#pragma once

#include "app/model/mood.h"
#include "app/model/shop_item.h"

#include <array>
#include <optional>
#include <string>

// The two rules that derive the pet's picture and mood text from the game state (see mood.h
// for the bands). A happiness above 100 matches no band and leaves both derived fields
// unchanged.
class AnimalImage {
public:
    // Sets Data::imagePath from happiness and the worn item. With several worn flags set,
    // the first worn item of the costume table wins (top hat, then shoes, then birthday hat).
    void refreshImage();

    // Sets Data::description from happiness; the worn item plays no part.
    void petDescription();

    // The text petDescription() chooses for a mood.
    static const char* descriptionOf(Mood mood);

    // The three texts petDescription() chooses from, sad to happy.
    static std::array<const char*, 3> descriptions();

    // Words for screen readers that say what the pet picture for this mood and item shows:
    // "Patches the fox, sad" or "Patches the fox, happy, wearing the top hat"; without a mood
    // (happiness above 100) only "Patches the fox[, wearing the ...]".
    static std::string altText(std::optional<Mood> mood, std::optional<ShopItem> worn);
};

// The single AnimalImage object, created on first use.
AnimalImage& animalImage();
