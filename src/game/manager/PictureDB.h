#pragma once

class PictureDB {
public:
    static void destroyInstance() {}
};
