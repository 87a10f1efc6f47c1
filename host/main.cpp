// Desktop host program: starts the engine headless and runs frames on the virtual clock.
#include <cstdio>

int main(int, char**) {
    std::printf("gamehost\n");
    return 0;
}
