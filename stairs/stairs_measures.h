#ifndef STAIRS_STAIRS_MEASURES_H
#define STAIRS_STAIRS_MEASURES_H

// The box sizes the two frames of the stair window share. The window's design measures are
// twips, 15 to a pixel.
constexpr int Twips(int twips) { return twips / 15; }
constexpr int BoxHeight = Twips(405);
constexpr int TreadWidthBox = Twips(1095);   // the tread width as designed
constexpr int WideBox = Twips(5655);         // a whole risers, treads, bevel or spaces line

#endif
