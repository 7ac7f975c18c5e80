#include "TK8P2711.h"
void Timer_Init(void);

void main(void)
{
  WDTR = 0x5A;
  Timer_Init();
  FGIE = 1;
  while (1)
  {
    // application code
  }
}

void Timer_Init(void)
{
  T0M = 0x50;  //Fcpu: 4.000000MHZ//CLK source: Fcpu
  T0C = 0x06;  //0.500000ms
  FT0IRQ = 0;
  FT0IEN = 1;
  FT0ENB = 1;
  TC0M = 0x44;  //Fcpu: 4.000000MHZ
  FTC0X8 = 0;  //CLK source: Fcpu
  TC0C = 0x83;  //0.500000ms(2000.000000HZ)
  TC0R = 0x83;
  FTC0IRQ = 0;
  FTC0IEN = 1;
  FTC0CKS = 0;
  FTC0ENB = 1;
}

__interrupt ISR(void)
{
  // interrupt service routines
  if (FT0IRQ)
  {
    FT0IRQ = 0;
    // T0 interval elapsed
  }
  if (FTC0IRQ)
  {
    FTC0IRQ = 0;
    // TC0 interval elapsed
  }
}