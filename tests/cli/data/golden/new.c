#include "TK8P2711.h"

void main(void)
{
  WDTR = 0x5A;
  FGIE = 1;
  while (1)
  {
    // application code
  }
}

