// operator new for the program linked with mimalloc. mimalloc's own operator new asks a weak
// get_new_handler of its own, which finds no handler and aborts without a word when memory runs
// out. This replacement takes the memory from mimalloc and, when there is none, calls the new
// handler main() sets, which throws std::bad_alloc: the command then names the object it was
// converting and ends with status 1. mimalloc's functions are called directly, not through malloc
// and free (one more call each, and a conversion makes millions of these).
#include <mimalloc.h>

#include <new>

void* operator new(std::size_t n) {
    if (n == 0) n = 1;
    for (;;) {
        if (void* p = mi_malloc(n)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* operator new[](std::size_t n) {
    return ::operator new(n);
}

void operator delete(void* p) noexcept {
    mi_free(p);
}

void operator delete[](void* p) noexcept {
    mi_free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    mi_free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    mi_free(p);
}
