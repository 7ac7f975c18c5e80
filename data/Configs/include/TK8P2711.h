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

/* Timers. TnM/TCnM rate fields sit in bits 6..4 (divider 256 >> rate for
   T0, TC0 and TC1, 128 >> rate for T1). Write T1CH before T1CL: writing
   the low byte loads both. */
#define T0M   TK8_SFR(0xD0) /* T0 mode: T0RATE2..0 (bits 6..4), T0RTC (bit 0) */
#define T0C   TK8_SFR(0xD1) /* T0 count, up to the overflow at 256 */
#define T1M   TK8_SFR(0xD2) /* T1 mode: T1CKS (bit 7: 0 Fcpu, 1 Fhosc), T1RATE2..0 (bits 6..4) */
#define T1CL  TK8_SFR(0xD3) /* T1 count, low byte */
#define T1CH  TK8_SFR(0xD4) /* T1 count, high byte */
#define TC0M  TK8_SFR(0xD5) /* TC0 mode: X8 (7), RATE2..0 (6..4), CKS (3), ALOAD0 (2), OUT (1), PWM0 (0) */
#define TC0C  TK8_SFR(0xD6) /* TC0 count */
#define TC0R  TK8_SFR(0xD7) /* TC0 reload */
#define TC0D  TK8_SFR(0xD8) /* TC0 PWM duty: the output goes low at this count */
#define TC1M  TK8_SFR(0xD9) /* TC1 mode, laid out as TC0M */
#define TC1C  TK8_SFR(0xDA) /* TC1 count */
#define TC1R  TK8_SFR(0xDB) /* TC1 reload */
#define TC1D  TK8_SFR(0xDC) /* TC1 PWM duty */
#define TMCTL TK8_SFR(0xDD) /* timer enables (bits 3..0), green-mode run (5..4), PWM pin outputs (7..6) */

/* Bits */
#define FGIE   TK8_BIT(0xDF, 7) /* global interrupt enable */
#define FCPUM1 TK8_BIT(0xCA, 4)
#define FCPUM0 TK8_BIT(0xCA, 3)
#define FCLKMD TK8_BIT(0xCA, 2) /* system clock: 0 fast, 1 slow */
#define FSTPHX TK8_BIT(0xCA, 1) /* external high-speed oscillator stop */

/* Timer interrupt requests (INTRQ) and enables (INTEN) */
#define FT0IRQ  TK8_BIT(0xC8, 4)
#define FT1IRQ  TK8_BIT(0xC8, 5)
#define FTC0IRQ TK8_BIT(0xC8, 6)
#define FTC1IRQ TK8_BIT(0xC8, 7)
#define FT0IEN  TK8_BIT(0xC9, 4)
#define FT1IEN  TK8_BIT(0xC9, 5)
#define FTC0IEN TK8_BIT(0xC9, 6)
#define FTC1IEN TK8_BIT(0xC9, 7)

/* Timer mode bits */
#define FT0RTC  TK8_BIT(0xD0, 0) /* T0 counts the 32768 Hz crystal */
#define FT1CKS  TK8_BIT(0xD2, 7) /* T1 clock: 0 Fcpu, 1 Fhosc */
#define FTC0X8  TK8_BIT(0xD5, 7) /* TC0 prescaler input: 0 Fcpu, 1 Fhosc */
#define FTC0CKS TK8_BIT(0xD5, 3) /* TC0 counts its input pin */
#define FALOAD0 TK8_BIT(0xD5, 2) /* TC0 auto-reload; PWM period bit 1 in PWM mode */
#define FTC0OUT TK8_BIT(0xD5, 1) /* TC0 buzzer output; PWM period bit 0 in PWM mode */
#define FPWM0   TK8_BIT(0xD5, 0) /* TC0 PWM mode */
#define FTC1X8  TK8_BIT(0xD9, 7)
#define FTC1CKS TK8_BIT(0xD9, 3)
#define FALOAD1 TK8_BIT(0xD9, 2)
#define FTC1OUT TK8_BIT(0xD9, 1)
#define FPWM1   TK8_BIT(0xD9, 0)

/* Timer control (TMCTL) */
#define FT0ENB  TK8_BIT(0xDD, 0)
#define FT1ENB  TK8_BIT(0xDD, 1)
#define FTC0ENB TK8_BIT(0xDD, 2)
#define FTC1ENB TK8_BIT(0xDD, 3)
#define FTC0GN  TK8_BIT(0xDD, 4) /* TC0 keeps counting in green mode */
#define FTC1GN  TK8_BIT(0xDD, 5)
#define FPWM0OE TK8_BIT(0xDD, 6) /* PWM0 drives its pin */
#define FPWM1OE TK8_BIT(0xDD, 7)

/* Operation modes (CPUM1..0: 00 normal, 01 sleep, 10 green; CLKMD 1: slow) */
#define Slow2Normal (FCLKMD = 0)
#define SlowMode    (FCLKMD = 1)
#define SleepMode   (FCPUM0 = 1)
#define GreenMode   (FCPUM1 = 1)

#endif

/* I/O ports P0, P1, P2 and P5; bit n of a port register is pin Pn.n.
   PnM: 1 output, 0 input. PnUR: 1 pull-up on. PnDR: output levels.
   P1OC: 1 open-drain output. P1W: 1 a change on the pin wakes the chip.
   PEDGE: edges of the external interrupts INT0..INT2 on P0.0..P0.2, two
   bits each (P0.0 bits 1..0, P0.1 bits 3..2, P0.2 bits 5..4): 01 falling,
   10 rising, 11 both. */
#ifndef TK8P2711_PORTS_H
#define TK8P2711_PORTS_H

#define P0M   TK8_SFR(0xB8)
#define P1M   TK8_SFR(0xB9)
#define P2M   TK8_SFR(0xBA)
#define P5M   TK8_SFR(0xBD)
#define PEDGE TK8_SFR(0xBF)
#define P0UR  TK8_SFR(0xC0)
#define P1UR  TK8_SFR(0xC1)
#define P2UR  TK8_SFR(0xC2)
#define P5UR  TK8_SFR(0xC5)
#define P1OC  TK8_SFR(0xC6)
#define P1W   TK8_SFR(0xC7)
#define P0DR  TK8_SFR(0xE0)
#define P1DR  TK8_SFR(0xE1)
#define P2DR  TK8_SFR(0xE2)
#define P5DR  TK8_SFR(0xE5)

/* External interrupt requests (INTRQ) and enables (INTEN) */
#define FP00IRQ TK8_BIT(0xC8, 0) /* INT0, P0.0 */
#define FP01IRQ TK8_BIT(0xC8, 1) /* INT1, P0.1 */
#define FP02IRQ TK8_BIT(0xC8, 2) /* INT2, P0.2 */
#define FP00IEN TK8_BIT(0xC9, 0)
#define FP01IEN TK8_BIT(0xC9, 1)
#define FP02IEN TK8_BIT(0xC9, 2)

#endif
