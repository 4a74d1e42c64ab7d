/* A pointer for a headless Wayland compositor, driven by lines on standard input:
 *   move X Y       the pointer to X, Y of the output (WIDTH x HEIGHT given at start)
 *   press | release   the left button
 *   right-press | right-release
 * Each line is answered with "ok" once the compositor has seen it.
 * Usage: pointer WIDTH HEIGHT */
#include "virtual-pointer-client.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

/* Linux evdev button codes, handed unchanged to the button request. */
enum { kLeft = 0x110, kRight = 0x111 };

/* Both are filled in by global() during the first roundtrip in main and stay null if the
   compositor announces no such object. Only the manager is checked there. */
static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* manager;

static void global(void* data, struct wl_registry* registry, uint32_t name,
                   const char* interface, uint32_t version) {
    (void)data;
    (void)version;
    /* The first seat announced is kept; a later one matches neither branch and is ignored. Both
       objects are bound at version 1, so the announced version is not needed. */
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

/* Event time in milliseconds, cut to 32 bits, so it wraps after about 49.7 days. 12 s and
   345678901 ns give 12345. */
static uint32_t now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: pointer WIDTH HEIGHT\n");
        return 2;
    }
    const uint32_t width = (uint32_t)atoi(argv[1]), height = (uint32_t)atoi(argv[2]);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    /* The announcements reach global() only while events are dispatched, so manager would still be
       null without this wait. */
    wl_display_roundtrip(display);
    if (!manager) {
        fprintf(stderr, "pointer: the compositor makes no virtual pointers\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(display);
    printf("ready\n");
    /* A piped stdout is block buffered; unflushed, the reply would stay here while the driver
       waits for it. */
    fflush(stdout);
    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        unsigned x, y;
        /* The position is a fraction of the extent: with 100 x 80, "move 50 20" lands at half the
           width and a quarter of the height. A line matching no command takes the continue and
           gets no reply. */
        if (sscanf(line, "move %u %u", &x, &y) == 2)
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
        else if (strncmp(line, "press", 5) == 0)
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), kLeft, 1);
        else if (strncmp(line, "release", 7) == 0)
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), kLeft, 0);
        else if (strncmp(line, "right-press", 11) == 0)
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), kRight, 1);
        else if (strncmp(line, "right-release", 13) == 0)
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), kRight, 0);
        else
            continue;
        /* The frame closes the group of events, and the roundtrip returns after the compositor has
           handled it, so "ok" cannot come too early. */
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_roundtrip(display);
        printf("ok\n");
        fflush(stdout);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
