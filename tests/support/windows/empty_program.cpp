// An executable that does nothing; the tests read only its version block.
int main() {
    return 0;
}
