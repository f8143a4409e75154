#pragma once

#include <array>

// The two rules that derive the pet's picture and mood text from the game state.
// Mood bands: sad h <= 33 (negatives included), neutral 34..66, happy 67..100.
// A happiness above 100 matches no band and leaves both derived fields unchanged.
class AnimalImage {
public:
    // Sets Data::imagePath from happiness and the worn item. With several worn flags set,
    // the top hat wins over the shoes, and the shoes over the birthday hat.
    void refreshImage();

    // Sets Data::description from happiness; the worn item plays no part.
    void petDescription();

    // The three texts petDescription() chooses from: sad, neutral, happy.
    static const std::array<const char*, 3>& descriptions();
};

// The single AnimalImage object, created on first use.
AnimalImage& animalImage();
