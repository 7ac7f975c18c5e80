/* TK8Core.h: what every TK8 chip header shares. Registers are bytes at fixed
   addresses of the data space; bits are single-bit fields of those bytes. */
#ifndef TK8CORE_H
#define TK8CORE_H

/* A register at its data-space address (0x00..0xFF). A host program that
   runs the init code defines TK8_SFR before it includes the generated file,
   for example "#define TK8_SFR(address) (space[(address)])" over an array of
   256 bytes, then "#undef main" for its own main, calls tk8_main or the init
   functions, and reads the registers back by address. */
#ifndef TK8_SFR
#define TK8_SFR(address) (*(volatile unsigned char *)(address))
#endif

/* Bit n (0..7) of the register at address. */
typedef struct {
    unsigned char bit0 : 1, bit1 : 1, bit2 : 1, bit3 : 1, bit4 : 1, bit5 : 1, bit6 : 1, bit7 : 1;
} tk8_bits;
#ifndef TK8_BIT
#define TK8_BIT(address, n) (((volatile tk8_bits *)&TK8_SFR(address))->bit##n)
#endif

/* The TK8 compiler defines __TK8CC__. Any other compiler is a host compiler
   checking or running the code: the TK8 keywords become plain C there.
   - "__interrupt" marks an interrupt routine; on the host it is a function.
   - "__asm(text)" puts an instruction into the code; the host skips it.
   - main returns nothing on the TK8 (there is no caller); a host compiler
     wants int main, so the code is checked as the function tk8_main. */
#ifndef __TK8CC__
#define __interrupt void
#define __asm(text) ((void)0)
#define main tk8_main
#endif

#endif
