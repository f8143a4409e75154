#pragma once

#include <cstdint>
#include <optional>

// The pet's mood band for a happiness h: sad for h <= 33 (every negative value included),
// neutral for 34..66, happy for 67..100. Above 100 there is no band.
enum class Mood { sad, neutral, happy };

// The band of happiness, or none above 100.
std::optional<Mood> moodOf(std::int64_t happiness);

// "sad", "neutral" or "happy": the word in the pet picture names and in what screen readers say.
const char* moodName(Mood mood);
