// Planted in the folder the game is started from, under the names of libraries the game uses.
// Loading it leaves a file named planted-library-loaded in the working directory.
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void markLoaded() {
    const int fd = open("planted-library-loaded", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        close(fd);
    }
}
