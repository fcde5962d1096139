// Built into the test programs only when they run under the sanitizers.

/// The leak checker guesses the bounds of a dynamically loaded library's thread-local block from the bytes
/// before it whenever the block starts 16 bytes into a page. The graphics driver's block comes from the
/// checked heap, where those bytes are the heap's own chunk header, so about one start in 256 has the
/// checker scan from a small made-up address and crash after every test has passed. Without the guess the
/// block is still scanned: it is a heap chunk that the thread's block table points to.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
