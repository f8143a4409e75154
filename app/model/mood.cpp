#include "app/model/mood.h"

std::optional<Mood> moodOf(std::int64_t happiness) {
    if (happiness <= 33)
        return Mood::sad;
    if (happiness <= 66)
        return Mood::neutral;
    if (happiness <= 100)
        return Mood::happy;
    return std::nullopt;
}

const char* moodName(Mood mood) {
    switch (mood) {
    case Mood::sad:
        return "sad";
    case Mood::neutral:
        return "neutral";
    case Mood::happy:
        break;
    }
    return "happy";
}
