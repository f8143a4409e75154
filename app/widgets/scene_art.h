#pragma once

// Written by assets/src/make_svgs.py, from the numbers it draws the night scene
// (Background.svg, Background-full.svg) and the meadow (stage.svg) with: the live parts of
// the game's scenes stand exactly where the pictures have them. Do not edit by hand.

#include <array>

namespace sceneArt {

struct Light {
    float x, y, r, opacity; // in scene units
};
struct Stop {
    float offset;
    unsigned rgb;
    float alpha;
};
struct Puff {
    float cx, cy, r;
};
struct CloudBase {
    float x, y, width, height, radius;
};
struct Cloud {
    std::array<Puff, 4> puffs;
    CloudBase base;
    float drop;  // the warm underside: the same shape this much lower, behind
    float scale; // its size against the nearest cloud's, 1; smaller ones are farther away
};

// The night scene: 1600 x 1200 units, the whole of Background-full.png.
inline constexpr float nightWidth = 1600;
inline constexpr float nightHeight = 1200;
inline constexpr unsigned starRgb = 0xfff8e0;
inline constexpr std::array<Light, 84> stars{
    {{955, 198, 1.5, 0.70},  {1588, 68, 3.0, 0.84},  {390, 220, 1.6, 0.74},
     {1447, 521, 0.9, 0.35}, {364, 5, 2.0, 0.43},    {1448, 364, 1.8, 0.83},
     {219, 551, 2.4, 0.67},  {168, 202, 2.8, 0.66},  {664, 17, 2.7, 0.42},
     {266, 70, 1.4, 0.76},   {1403, 427, 1.5, 0.36}, {826, 179, 2.9, 0.60},
     {195, 172, 2.4, 0.74},  {3, 363, 1.9, 0.48},    {512, 146, 1.0, 0.66},
     {1579, 621, 2.8, 0.50}, {109, 217, 1.2, 0.37},  {1317, 657, 1.7, 0.62},
     {1081, 86, 1.4, 0.81},  {135, 434, 1.5, 0.41},  {1432, 99, 2.4, 0.85},
     {287, 499, 2.0, 0.60},  {87, 507, 1.8, 0.67},   {1566, 80, 2.8, 0.60},
     {373, 197, 2.1, 0.82},  {1379, 10, 1.1, 0.42},  {1351, 266, 2.3, 0.49},
     {573, 69, 1.4, 0.50},   {1553, 116, 1.7, 0.42}, {1182, 153, 0.8, 0.52},
     {899, 110, 1.6, 0.35},  {1358, 413, 1.1, 0.60}, {267, 426, 2.1, 0.77},
     {1499, 431, 2.7, 0.40}, {857, 55, 1.3, 0.79},   {1122, 156, 0.9, 0.75},
     {993, 224, 1.4, 0.37},  {1481, 648, 1.1, 0.84}, {266, 55, 1.7, 0.52},
     {822, 58, 1.7, 0.80},   {112, 434, 2.3, 0.69},  {36, 362, 2.8, 0.39},
     {952, 90, 2.7, 0.68},   {175, 119, 0.8, 0.57},  {167, 222, 1.1, 0.63},
     {268, 26, 1.0, 0.52},   {893, 206, 1.1, 0.78},  {1062, 226, 2.0, 0.71},
     {1584, 259, 2.2, 0.37}, {858, 34, 1.5, 0.78},   {1088, 3, 2.5, 0.76},
     {1053, 168, 2.6, 0.54}, {335, 164, 1.6, 0.63},  {1022, 26, 1.9, 0.49},
     {993, 95, 1.6, 0.39},   {43, 414, 2.0, 0.39},   {688, 70, 1.9, 0.47},
     {1416, 13, 2.7, 0.81},  {1558, 332, 0.8, 0.66}, {844, 183, 2.8, 0.44},
     {1272, 435, 1.1, 0.75}, {169, 129, 1.1, 0.55},  {1187, 104, 1.1, 0.81},
     {1543, 114, 1.7, 0.51}, {254, 601, 2.9, 0.68},  {1332, 510, 2.0, 0.59},
     {123, 85, 2.2, 0.65},   {1576, 234, 1.1, 0.42}, {299, 530, 1.0, 0.76},
     {1465, 348, 1.9, 0.58}, {1360, 517, 1.0, 0.51}, {1276, 459, 3.0, 0.76},
     {1002, 51, 1.0, 0.67},  {246, 532, 2.7, 0.51},  {1512, 402, 0.8, 0.79},
     {419, 135, 2.0, 0.53},  {164, 249, 1.0, 0.57},  {1319, 203, 2.2, 0.44},
     {907, 85, 1.9, 0.57},   {907, 202, 2.5, 0.49},  {309, 422, 2.0, 0.61},
     {1592, 312, 1.0, 0.63}, {1546, 624, 2.5, 0.58}, {1293, 184, 1.0, 0.78}}};
// Each firefly is a radial glow of radius r through these stops.
inline constexpr std::array<Stop, 3> fireflyGlow{
    {{0, 0xfff3b0, 1}, {0.3, 0xffd36b, 0.8}, {1, 0xffb347, 0}}};
inline constexpr std::array<Light, 26> fireflies{
    {{193, 854, 14, 1},   {1387, 886, 15, 1},  {117, 1116, 22, 1}, {103, 1061, 17, 1},
     {504, 1074, 13, 1},  {122, 785, 14, 1},   {1517, 730, 11, 1}, {1340, 1114, 16, 1},
     {1233, 1139, 18, 1}, {1043, 1129, 16, 1}, {1433, 651, 21, 1}, {1394, 1025, 21, 1},
     {147, 849, 14, 1},   {982, 1113, 15, 1},  {159, 826, 22, 1},  {690, 1133, 15, 1},
     {1472, 792, 21, 1},  {30, 1059, 12, 1},   {143, 814, 14, 1},  {1351, 1124, 12, 1},
     {1525, 751, 16, 1},  {972, 1067, 17, 1},  {1381, 890, 17, 1}, {1237, 1004, 17, 1},
     {329, 647, 21, 1},   {1346, 811, 16, 1}}};

// The meadow: 1600 x 900 units (stage.png's logical pixels). Its sky is a vertical
// gradient from y = 0 to the horizon; the clouds lie on plain sky.
inline constexpr float meadowWidth = 1600;
inline constexpr float meadowHorizon = 400;
inline constexpr std::array<Stop, 4> meadowSky{
    {{0, 0xa8daf0, 1}, {0.04, 0xa8daf0, 1}, {0.55, 0xdcefef, 1}, {1, 0xffeed6, 1}}};
inline constexpr unsigned cloudRgb = 0xffffff;
inline constexpr unsigned cloudUndersideRgb = 0xf3e3d3;
inline constexpr std::array<Cloud, 3> clouds{
    {{{{{298, 134, 34}, {338, 112, 46}, {390, 120, 40}, {432, 138, 28}}},
      {264, 124, 192, 42, 21},
      6,
      1.0},
     {{{{1297, 253, 24}, {1325, 237, 32}, {1361, 243, 28}, {1390, 256, 20}}},
      {1273, 246, 134, 29, 15},
      4,
      0.7},
     {{{{662, 97, 15}, {680, 87, 21}, {704, 90, 18}, {722, 99, 13}}},
      {647, 92, 86, 19, 9},
      3,
      0.45}}};

} // namespace sceneArt
