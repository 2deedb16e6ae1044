#pragma once
// The block objects of the space program's map object files: planets, moons and meteor fields
// that cover a square of cells from one object line. The map reader lays them out by these
// sizes, and the map tool that writes the files checks its blocks by the same ones.

// The side of the square a space block object of this code covers: 5 (without its corners,
// reaching one column left of its anchor), 3, 2, or 1 for every other code.
inline int SpaceBlockSize(int code) {
    switch (code) {
        case 58:
        case 212: return 5;
        case 63:
        case 65:
        case 83:
        case 85:
        case 191:
        case 193:
        case 195:
        case 197:
        case 199:
        case 219:
        case 239: return 2;
        case 131:
        case 134:
        case 137:
        case 161:
        case 164:
        case 167:
        case 216: return 3;
        default: return 1;
    }
}
