/* TK8P2711: the registers and bits the generated initialisation code uses. */
#ifndef TK8P2711_H
#define TK8P2711_H

#define TK8_SFR(address) (*(volatile unsigned char *)(address))

typedef struct {
    unsigned char bit0 : 1, bit1 : 1, bit2 : 1, bit3 : 1, bit4 : 1, bit5 : 1, bit6 : 1, bit7 : 1;
} tk8_bits;
#define TK8_BIT(address, n) (((volatile tk8_bits *)(address))->bit##n)

/* System registers */
#define INTRQ TK8_SFR(0xC8) /* interrupt request flags */
#define INTEN TK8_SFR(0xC9) /* interrupt enables */
#define OSCM  TK8_SFR(0xCA) /* oscillator mode: CPUM1..0 (bits 4..3), CLKMD (bit 2), STPHX (bit 1) */
#define WDTR  TK8_SFR(0xCC) /* watchdog clear: write 0x5A */
#define STKP  TK8_SFR(0xDF) /* stack pointer; bit 7 is GIE */

/* Bits */
#define FGIE   TK8_BIT(0xDF, 7) /* global interrupt enable */
#define FCPUM1 TK8_BIT(0xCA, 4)
#define FCPUM0 TK8_BIT(0xCA, 3)
#define FCLKMD TK8_BIT(0xCA, 2) /* system clock: 0 fast, 1 slow */
#define FSTPHX TK8_BIT(0xCA, 1) /* external high-speed oscillator stop */

/* Operation modes (CPUM1..0: 00 normal, 01 sleep, 10 green; CLKMD 1: slow) */
#define Slow2Normal (FCLKMD = 0)
#define SlowMode    (FCLKMD = 1)
#define SleepMode   (FCPUM0 = 1)
#define GreenMode   (FCPUM1 = 1)

#endif
